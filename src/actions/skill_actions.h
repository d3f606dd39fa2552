#pragma once
// BeginSkillAction: the one entry through which the crafting window and the
// key bindings make, cook, brew or cast an item type, or select a special
// attack. It checks what the player must have at hand (a tool, a crafting
// station, free hands, the class, the level, the reagents), says what is
// missing, takes a needed tool out of the bag, and then starts a spell's
// target mode, sends a spell's action, selects the special attack, or sends
// the craft request after keeping the texts its result will show. The
// server decides the outcome. Main thread only.
#include <cstdint>

// itemType 1 to 6999 (any other id does nothing); checkReagents is true for
// the key bindings (the crafting window lists only what the pack holds the
// reagents for).
void BeginSkillAction(int32_t itemType, bool checkReagents);
