#pragma once
// The game screen's view: the main window's size in pixels divided by the UI
// scale in force. Every window position, size and hit test is in these UI
// units; pointer positions from events arrive in pixels and are mapped here.
// Main thread only.
#include "platform/view_mapping.h"

namespace sf {
class RenderWindow;
}

struct GameViewSize {
    float width = 0;   // UI units
    float height = 0;
};

// Sets the window's view to (0, 0, pixelWidth / scale, pixelHeight / scale)
// and remembers the pixel size and the scale for the mapping below.
void SetGameView(sf::RenderWindow& window, unsigned pixelWidth, unsigned pixelHeight, float scale);
GameViewSize GetGameViewSize();
// The pixel size of the main window the view was last set for.
unsigned GetGameViewPixelWidth();
unsigned GetGameViewPixelHeight();
// A pointer position in window pixels, in UI units of the view.
ViewPoint MapToGameView(int pixelX, int pixelY);
// The size of a resize event in UI units at the current UI scale (windows
// convert the pixel size themselves).
GameViewSize ResizedViewSize(unsigned pixelWidth, unsigned pixelHeight);
