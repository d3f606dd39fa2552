#pragma once
void LoadGuildEmblems();
void ReleaseGuildEmblems();
