#pragma once
// The creation view: 960 x 644 view units, centre (480, 322), letterboxed
// into the window. The screen draws and hit-tests in it.
#include "platform/rect.h"
#include "platform/view_mapping.h"

namespace sf {
class RenderTarget;
class View;
}  // namespace sf

// Keeps the 960 : 644 proportions with equal bars; nothing changes when a
// window dimension is 0.
void SetLetterboxViewport(unsigned width, unsigned height);
// The viewport in fractions of the window.
AreaRect CreationViewport();
const sf::View& CreationView();
// A window pixel in view units, for a window of windowWidth x windowHeight.
ViewPoint MapWindowToCreationView(int x, int y, unsigned windowWidth, unsigned windowHeight);
// A view that shows exactly the rectangle (in creation view units) at its own
// place in the window, so that what is drawn through it is clipped to it.
sf::View CreationClipView(const AreaRect& rect);
