// Skill ids, their names and which of them the player starts by hand.
#pragma once

#include <string>

inline constexpr int kSkillIdCount = 33;           // skill ids 0 to 32
inline constexpr int kMiscellaneousSkillId = 999;  // the "Miscellaneous" crafting list

// The skill's name for 0 to 32, "<unknown>" for every other id.
std::string SkillName(int skillId);

// False for the passive skills (3, 16, 17, 19, 22) and every id outside 0 to 31.
bool IsActiveSkill(int skillId);
