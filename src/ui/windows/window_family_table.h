#pragma once
// The real family functions of every window, for the window family table
// (state/window_families.h), which holds entries that do nothing until
// start-up installs these, before anything reaches a window.
#include "state/window_families.h"

WindowFamilyTable BuildWindowFamilies();
