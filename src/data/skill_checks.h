// Whether the player may use a skill at all.
#pragma once

// False for an id outside 0 to 32. True for the staff classes (above 6), a
// game master's own cell, a class table value above 0, or a ring worn in
// equipment slot 8 or 9 whose granted spell belongs to this skill.
bool CanUseSkill(int skillId);
