#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>

#include "platform/view_mapping.h"
#include "support/x_display_hold.h"

TEST(ViewMapping, WholePixelsLandOnWholeViewUnits) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(640, 480));
    ViewPoint p = MapPixelToView(target, 180, 255);
    EXPECT_EQ(p.x, 180.0f);
    EXPECT_EQ(p.y, 255.0f);

    // A 512 x 512 view letterboxed into the middle half of a 1024 x 512 target.
    sf::View view(sf::FloatRect(0, 0, 512, 512));
    view.setViewport(sf::FloatRect(0.25f, 0, 0.5f, 1));
    sf::RenderTexture wide;
    ASSERT_TRUE(wide.create(1024, 512));
    wide.setView(view);
    p = MapPixelToView(wide, 256, 0);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    p = MapPixelToView(wide, 567, 271);
    EXPECT_EQ(p.x, 311.0f);
    EXPECT_EQ(p.y, 271.0f);

    // A view at half scale (UI scale 2): two pixels per unit.
    wide.setView(sf::View(sf::FloatRect(0, 0, 512, 256)));
    p = MapPixelToView(wide, 101, 51);
    EXPECT_EQ(p.x, 50.5f);
    EXPECT_EQ(p.y, 25.5f);
}

// The arithmetic without a window: the viewport rounded as the library
// rounds it when it draws, then a plain scale and offset.
TEST(ViewMapping, PixelsThroughALetterboxedViewportWithoutAWindow) {
    struct Case {
        AreaRect fractions;
        unsigned width, height;
        PixelViewport pixels;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, 512, 512, {0, 0, 512, 512}},
        {{0.25f, 0, 0.5f, 1}, 1024, 512, {256, 0, 512, 512}},
        {{0, 1.0f / 3, 1, 1.0f / 3}, 300, 900, {0, 300, 300, 300}},
        // 0.5 + 801 * 0.2 = 160.7: whole pixels, rounded to the nearest.
        {{0.2f, 0, 0.6f, 1}, 801, 400, {160, 0, 481, 400}},
    };
    for (const Case& c : cases) {
        const PixelViewport p = ViewportInPixels(c.fractions, c.width, c.height);
        EXPECT_EQ(p.left, c.pixels.left) << c.width << "x" << c.height;
        EXPECT_EQ(p.top, c.pixels.top);
        EXPECT_EQ(p.width, c.pixels.width);
        EXPECT_EQ(p.height, c.pixels.height);
    }

    const AreaRect view{0, 0, 512, 512};
    ViewPoint p = MapPixelThroughViewport(256 + 311, 271, {256, 0, 512, 512}, view);
    EXPECT_EQ(p.x, 311.0f);
    EXPECT_EQ(p.y, 271.0f);
    // Twice the size: two pixels per unit; left of the viewport is negative.
    p = MapPixelThroughViewport(512 + 2 * 311 + 1, 2 * 271, {512, 0, 1024, 1024}, view);
    EXPECT_EQ(p.x, 311.5f);
    EXPECT_EQ(p.y, 271.0f);
    EXPECT_LT(MapPixelThroughViewport(10, 10, {256, 0, 512, 512}, view).x, 0.0f);
    // A view that does not start at 0.
    p = MapPixelThroughViewport(10, 20, {0, 0, 100, 100}, AreaRect{-50, 100, 100, 100});
    EXPECT_EQ(p.x, -40.0f);
    EXPECT_EQ(p.y, 120.0f);
    // A viewport without size maps to the view's centre.
    p = MapPixelThroughViewport(10, 20, {0, 0, 0, 100}, view);
    EXPECT_EQ(p.x, 256.0f);
    EXPECT_EQ(p.y, 256.0f);
}
