#pragma once
// Looks at a real window from outside, as the X server sees it.
#include <cstdint>
#include <string>
#include <vector>

struct CapturedPixel {
    uint8_t r = 0, g = 0, b = 0;
};

struct Capture {
    int width = 0;
    int height = 0;
    std::vector<CapturedPixel> pixels;  // row-major
    CapturedPixel At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

std::string WindowTitle(unsigned long window);
// The window's size as the X server has it.
bool WindowSize(unsigned long window, int& width, int& height);
// A screenshot of the window's visible part (what the X server shows);
// false when the window's visual is not true colour.
bool CaptureWindow(unsigned long window, Capture& out);
// Asks the window to close as a window manager's close button does.
void SendCloseRequest(unsigned long window);
