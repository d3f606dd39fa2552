#pragma once
// Checks of drawn pictures: a colour within a tolerance, a whole region of one
// colour, the box around the pixels of a region that pass a test, two
// pictures compared within and outside a region, and reading back what a
// target or a window shows.
#include <gtest/gtest.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include "platform/rect.h"

namespace sf {
class RenderTexture;
class Window;
}  // namespace sf

// Each channel within tolerance of r, g, b (alpha is not compared).
bool Near(sf::Color c, int r, int g, int b, int tolerance = 3);
inline bool Near(sf::Color c, sf::Color expected, int tolerance = 3) {
    return Near(c, expected.r, expected.g, expected.b, tolerance);
}

// Every pixel of the region (whole pixels from left, top) is the colour, each
// channel alpha included within the tolerance. A failure names the first
// pixel that is not, and a region reaching outside the image fails.
::testing::AssertionResult RegionIs(const sf::Image& image, const AreaRect& region, sf::Color expected,
                                    int tolerance = 0);

// The bounding box of matching pixels, in whole pixels; right and bottom are
// the last matching column and row.
struct PixelBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    float CentreX() const { return (left + right + 1) / 2.0f; }
    float CentreY() const { return (top + bottom + 1) / 2.0f; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};
using PixelTest = bool (*)(sf::Color);
// The box around the pixels of the region (clipped to the image) that pass.
PixelBox FindPixels(const sf::Image& image, const AreaRect& region, PixelTest test);

// The image agrees with the reference (of the same size) in every pixel
// outside the region: what was drawn stayed within it. A failure names the
// first pixel that does not.
::testing::AssertionResult SameOutside(const sf::Image& image, const sf::Image& reference, const AreaRect& region);
// The box around the pixels of the region (clipped to the images) where the
// image differs from the reference.
PixelBox FindChanges(const sf::Image& image, const sf::Image& reference, const AreaRect& region);

// The top of a list window's view row in the window at windowY (UI scale 1:
// pixels): the rows begin 56 units down and lie 13 apart.
constexpr int ListRowTop(int windowY, int row) { return windowY + 56 + 13 * row; }
// A list window's row shows its text: dark ink (every channel below 90) on
// the list's light body (channels above 200, 200 and 180) in the 120 x 13
// area where a row's text starting at textX lies, from the row's top. Ink
// alone is no row: a screen not yet drawn there, or a dark background
// where the window is not yet open, is dark too. False for an image too
// small to hold it.
bool ListRowTextDrawn(const sf::Image& image, float textX, float rowTop);
// The same area shows the list's light body and no ink: the window is drawn
// there and has no row (or an empty one) at that place.
bool ListRowBlank(const sf::Image& image, float textX, float rowTop);

// The part `source` of the picture drawn at (x, y) in the image, multiplied
// by the tint as the renderer tints: every opaque pixel of the part shows
// there, each channel within the tolerance; the transparent ones show what
// lies under them and are not looked at. False when the part has no opaque
// pixel or reaches outside either image.
bool PictureShownAt(const sf::Image& image, int x, int y, const sf::Image& picture, const PixelRect& source,
                    sf::Color tint = sf::Color::White, int tolerance = 3);

// Ends the drawing into the target and reads its pixels.
sf::Image ReadPixels(sf::RenderTexture& target);
// The frame a window shows now, read back from its own framebuffer: windows
// of other tests on the same X server may cover its part of the screen, never
// its framebuffer.
sf::Image ReadWindowPixels(const sf::Window& window);
