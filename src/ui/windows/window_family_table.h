#pragma once
// Puts the real family functions of every window into the window family
// table (state/window_families.h), which holds entries that do nothing until
// then. Start-up calls it once, before anything reaches a window.
void InstallWindowFamilies();
