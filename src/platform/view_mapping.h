#pragma once
// Maps a window pixel into the coordinates of the target's current view.
// The library's own mapping goes through an inverted matrix and lands a
// hair off whole numbers (255 becomes 254.99998), which would move pixels
// across the edges of half-open hit areas; the client's views are never
// rotated, so a plain scale and offset is exact.
namespace sf {
class RenderTarget;
}

struct ViewPoint {
    float x = 0;
    float y = 0;
};

ViewPoint MapPixelToView(const sf::RenderTarget& target, int pixelX, int pixelY);
