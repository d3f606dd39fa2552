#pragma once
// Looks at a real window from outside, as the X server sees it.
#include <cstdint>
#include <string>

std::string XWindowTitle(unsigned long window);
// The window's size as the X server has it.
bool WindowSize(unsigned long window, int& width, int& height);
// Asks the window to close as a window manager's close button does.
void SendCloseRequest(unsigned long window);
// The first top-level window whose class instance name (the program's name)
// is the given one; 0 when none is mapped.
unsigned long FindWindowOfProgram(const std::string& programName);
// True when the window carries an icon for the desktop (_NET_WM_ICON).
bool WindowHasIcon(unsigned long window);
// The frames the window shows within the time, by the X server's damage
// reports of it (those less than 4 ms apart count as one frame: a frame may
// reach the screen in strips); -1 without the damage extension.
int FramesShown(unsigned long window, int milliseconds);
