#pragma once
// The one main window. The window object is created on the heap at its first
// use and never destroyed (closing it destroys only the system window), so
// the quick exit at the end of the process never runs its destructor.
#include <cstdint>

namespace sf {
class RenderWindow;
}

inline constexpr char kMainWindowTitle[] = "Drevin Client";
inline constexpr char kWindowIconPath[] = "assets/Graphics/icon.png";

sf::RenderWindow& mw_GetWindow();

// Opens the window at width x height, 32 bits per pixel, title bar with
// resize border and close button, default context settings, not placed by
// the program; then the icon (when "assets/Graphics/icon.png" loads) and the
// minimum size, which is the opening size. False when the window did not
// open.
bool mw_OpenMainWindow(uint32_t width, uint32_t height);

struct DesktopSize {
    int32_t width = 0;
    int32_t height = 0;
};
// The desktop video mode's size.
DesktopSize mw_GetDesktopSize();
