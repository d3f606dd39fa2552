/*
 * Draws the game screen's contents into an off-screen texture and reads its pixels back, to check
 * the background gradient and the quit dialog painted over it. The last test opens a real window
 * instead and checks that its view measures the window's pixels divided by the UI scale. The
 * dialog and the scale are state that outlives a test, so they are reset around the checks.
 * Without an X display the tests skip themselves.
 */
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/window_event.h"
#include "shell/settings/ui_scale.h"
#include "support/built_events.h"
#include "support/pixel_region.h"
#include "support/x_display_hold.h"
#include "ui/game_screen.h"
#include "ui/quit_dialog.h"

namespace {
sf::Image DrawGameScreenInto(unsigned width, unsigned height) {
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(width, height));
    // Must come before the drawing: the checks on the first, middle and last rows count on a
    // gradient that spans exactly this target.
    SetBackgroundSize(static_cast<float>(width), static_cast<float>(height));
    target.clear(sf::Color::Green);  // the screen clears this away
    DrawGameScreenContents(target);
    return ReadPixels(target);
}
}  // namespace

TEST(GameScreen, BackgroundRunsFromBlackToDarkRed) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    ResetQuitDialog();
    const sf::Image image = DrawGameScreenInto(64, 128);
    // Left edge, middle and right edge: the colour may change only down the screen.
    for (unsigned x : {0u, 31u, 63u}) {
        const sf::Color top = image.getPixel(x, 0);
        const sf::Color middle = image.getPixel(x, 64);
        const sf::Color bottom = image.getPixel(x, 127);
        EXPECT_LE(top.r, 3);
        // Row 64 of 128 is halfway down, so red is about half of the 139 allowed at the bottom.
        EXPECT_NEAR(middle.r, 70, 4);
        EXPECT_GE(bottom.r, 134);
        EXPECT_LE(bottom.r, 139);
        for (const sf::Color& c : {top, middle, bottom}) {
            EXPECT_EQ(c.g, 0);
            EXPECT_EQ(c.b, 0);
            EXPECT_EQ(c.a, 255);
        }
    }
}

TEST(GameScreen, OpenQuitDialogIsDrawnOverTheBackground) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    ResetQuitDialog();
    OpenQuitDialog();
    const sf::Image image = DrawGameScreenInto(640, 480);
    // The pixels are already copied, so the dialog can go before a check fails.
    ResetQuitDialog();
    // Inside the panel (160, 185, 320 x 110), away from its texts.
    EXPECT_EQ(image.getPixel(170, 240), sf::Color(50, 42, 35));
    // The frame just outside the panel's left edge.
    EXPECT_EQ(image.getPixel(159, 240), sf::Color(140, 115, 75));
    // Inside the Quit button (375, 255, 85 x 26), below its label.
    EXPECT_EQ(image.getPixel(380, 278), sf::Color(75, 62, 48));
    // The shade dims the screen: the top-left corner stays black.
    EXPECT_EQ(image.getPixel(0, 0), sf::Color(0, 0, 0));
}

class GameScreenView : public ::testing::Test {
protected:
    // Also runs after a failed ASSERT, so a scale of 2 never reaches the next test.
    void TearDown() override {
        SetUiScale(1.0f);
        ResetQuitDialog();
    }
};

TEST_F(GameScreenView, IsTheWindowSizeInUiUnits) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    sf::RenderWindow window(sf::VideoMode(400, 300), "ui units", sf::Style::None);
    ASSERT_TRUE(window.isOpen());
    SetUiScale(2.0f);
    EnterGameScreen(window);
    EXPECT_EQ(window.getView().getSize(), sf::Vector2f(200, 150));
    ResetQuitDialog();
    // Only the event carries the new size, the window itself stays 400 x 300: the view must follow
    // the event, 500 / 2 by 250 / 2.
    GameScreenEvents(window, ResizeEvent(500, 250));
    EXPECT_EQ(window.getView().getSize(), sf::Vector2f(250, 125));
}
