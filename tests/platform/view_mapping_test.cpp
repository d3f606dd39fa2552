#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>

#include "platform/view_mapping.h"
#include "platform/x_display_hold.h"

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
