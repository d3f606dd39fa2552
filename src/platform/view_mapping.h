#pragma once
// Maps a window pixel into the coordinates of a view. The library's own
// mapping goes through an inverted matrix and lands a hair off whole numbers
// (255 becomes 254.99998), which would move pixels across the edges of
// half-open hit areas; the client's views are never rotated, so a plain scale
// and offset is exact. The arithmetic is pure (no window, no graphics
// context), so screens that keep their own view can map clicks without one.
#include "platform/rect.h"

namespace sf {
class RenderTarget;
class View;
}  // namespace sf

struct ViewPoint {
    float x = 0;
    float y = 0;
};

// A viewport in whole pixels of its target.
struct PixelViewport {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The viewport given in fractions of a target of targetWidth x targetHeight
// pixels, rounded as the window library rounds it when it draws, so that a
// click lands where the picture is.
PixelViewport ViewportInPixels(const AreaRect& fractions, unsigned targetWidth, unsigned targetHeight);

// The target pixel in the units of a view showing viewArea (its left, top,
// width and height in view units) through the viewport. A viewport without
// size maps every pixel to the view's centre.
ViewPoint MapPixelThroughViewport(int pixelX, int pixelY, const PixelViewport& viewport, const AreaRect& viewArea);

// The same for the target's current view.
ViewPoint MapPixelToView(const sf::RenderTarget& target, int pixelX, int pixelY);

// A view that shows exactly the rectangle (in the units of the given view) at
// its own place in the target, so that what is drawn through it is clipped to
// the rectangle.
sf::View ClipViewWithin(const sf::View& view, const AreaRect& rect);
