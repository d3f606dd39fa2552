#include "world/guild_emblems.h"
void LoadGuildEmblems() {}
void ReleaseGuildEmblems() {}
