#pragma once
// BeginSkillAction: the one entry through which the crafting window and the
// key bindings make, cook, brew or cast an item type, or select a special
// attack.
//
// The checks and the actions themselves are not built yet: the call does
// nothing, so a key bound to a spell or a special attack fires without
// effect.
#include <cstdint>

// itemType 1 to 6999; checkReagents is true for the key bindings.
void BeginSkillAction(int32_t itemType, bool checkReagents);
