// The class-by-skill table: what each character class may do with each skill.
#pragma once

#include <array>
#include <cstdint>

#include "data/skills.h"

// ClassId: 0 none, 1 Cleric, 2 Druid, 3 Fighter, 4 Ranger, 5 Rogue, 6 Wizard;
// the staff classes 8 Counselor, 9 Game Master and 10 Developer have no row.
inline constexpr int kHighestPlayerClass = 6;
inline constexpr int kClassRowCount = kHighestPlayerClass + 1;  // row 0 is the class "none"
inline constexpr int32_t kSkillOpenNoCap = 200;

using ClassSkillTable = std::array<std::array<int32_t, kSkillIdCount>, kClassRowCount>;

// Writes rows 1 to 6 once at start-up; row 0 stays all 0.
void InitClassSkillTable();
const ClassSkillTable& GetClassSkillTable();

// 0 = the class cannot use the skill, 200 = open, 1 to 199 = the class's cap.
// A class or skill outside the table reads as 0.
int32_t GetClassSkillValue(int classId, int skillId);
