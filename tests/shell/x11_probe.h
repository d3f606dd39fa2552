#pragma once
// Looks at a real window from outside, as the X server sees it.
#include <cstdint>
#include <string>

std::string WindowTitle(unsigned long window);
// The window's size as the X server has it.
bool WindowSize(unsigned long window, int& width, int& height);
// Asks the window to close as a window manager's close button does.
void SendCloseRequest(unsigned long window);
