/*
 * Reads and writes the world view window's place in the window table.
 */
#include "world/least_settings.h"

#include "ui/window_table.h"

void SetWorldViewWindowPosition(float x, float y) { SetWindowPosition(kWorldViewWindow, x, y); }
WindowRect GetWorldViewWindowRect() { return GetWindowRect(kWorldViewWindow); }
