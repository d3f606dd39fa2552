#include "actions/skill_actions.h"

void BeginSkillAction(int32_t, bool) {}
