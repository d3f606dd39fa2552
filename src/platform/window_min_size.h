#pragma once
// The window library (2.5.1) has no minimum window size of its own: the
// minimum goes to the window manager as the window's X11 size hints
// (WM_NORMAL_HINTS, PMinSize), set through the native window handle.
#include <cstdint>

// handle is the native window handle (an X11 window id). False when the
// display cannot be reached.
bool SetNativeMinimumSize(unsigned long handle, uint32_t width, uint32_t height);

// Reads the minimum size back from the window's hints; false when the window
// carries none.
bool GetNativeMinimumSize(unsigned long handle, uint32_t& width, uint32_t& height);
