// Whether the player may use a skill, and make or cast an item with it: the
// class table, staff classes, a game master's own cell, worn rings and the
// ingredients in the pack.
#pragma once

#include <cstdint>

// False for an id outside 0 to 32. True for the staff classes (above 6), a
// game master's own cell, a class table value above 0, or a ring worn in
// equipment slot 8 or 9 whose granted spell belongs to this skill.
bool CanUseSkill(int skillId);

// The game-master flag of the player's own screen cell.
bool IsPlayerGameMaster();
// The player's class is the given one, a staff class (above 6), or the
// player is a game master.
bool HasRequiredClass(int requiredClass);

// Whether a ring or charm worn in equipment slot 8 or 9 grants the spell.
bool IsSpellGrantedByWornRing(int32_t spellId);

// Whether the player may make (or cast) the item with the skill at the level.
bool CanMakeItem(int32_t itemId, int skill, int32_t level);
// Whether the pack holds every ingredient of one craft or cast.
bool HasIngredients(int32_t itemId);
