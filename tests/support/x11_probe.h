#pragma once
// Looks at a real window from outside, as the X server sees it.
#include <cstdint>
#include <string>

std::string WindowTitle(unsigned long window);
// The window's size as the X server has it.
bool WindowSize(unsigned long window, int& width, int& height);
// Asks the window to close as a window manager's close button does.
void SendCloseRequest(unsigned long window);
// The first top-level window whose class instance name (the program's name)
// is the given one; 0 when none is mapped.
unsigned long FindWindowOfProgram(const std::string& programName);
// True when the window carries an icon for the desktop (_NET_WM_ICON).
bool WindowHasIcon(unsigned long window);


// Keeps the window's own picture in a buffer of its own, so that its pixels
// read true while other windows of the same display lie over it.
void KeepWindowContents(unsigned long window);
// One pixel of the window as red, green and blue; false when it cannot be read.
bool ReadWindowPixel(unsigned long window, int x, int y, uint8_t& red, uint8_t& green, uint8_t& blue);

// Input sent to the window itself, as the X server would deliver it: a key
// by its key symbol name ("a", "Tab", "Return"), press then release; each
// byte of an ASCII text as its key (no Shift); a left-button click at a point
// of the window.
void SendKeyToWindow(unsigned long window, const std::string& keyName);
void SendTextToWindow(unsigned long window, const std::string& text);
void SendClickToWindow(unsigned long window, int x, int y);
