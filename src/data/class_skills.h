#pragma once
#include <cstdint>
void InitClassSkillTable();
// 0 = the class cannot use the skill, 200 = open, 1 to 199 = the class's cap.
int32_t GetClassSkillValue(int classId, int skillId);
