#include "data/class_skills.h"
void InitClassSkillTable() {}
int32_t GetClassSkillValue(int, int) { return 0; }
