#pragma once
// The drawing every in-game window shares: the title bar, the round close
// button, the title text and the snap preview. Geometry in UI units.
#include <SFML/Graphics/Color.hpp>

#include "platform/view_mapping.h"
#include "state/window_id.h"

namespace sf {
class RenderTarget;
}

// A light-to-grey gradient over rect with a bright top line and a dark bottom line.
void DrawTitleBar(sf::RenderTarget& target, const WindowRect& rect);
// The round close button; red with a cross while the pointer is over it.
void DrawCloseButton(sf::RenderTarget& target, ViewPoint centre, float radius, bool hovered);
// A title at (x + 16, y + 1) in the window font; size 0 is the window text size.
void DrawWindowTitle(sf::RenderTarget& target, const char* title, float x, float y, unsigned size,
                     const sf::Color& colour);
// The translucent blue rectangle that shows where a release will put a window.
void DrawSnapPreview(sf::RenderTarget& target, const WindowRect& rect);

// Half-open on both axes and tolerant of negative sizes; the list windows
// test their rows and buttons with it.
bool RectContains(const WindowRect& rect, ViewPoint point);
