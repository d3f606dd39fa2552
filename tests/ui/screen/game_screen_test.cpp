#include <gtest/gtest.h>

#include <SFML/Graphics/View.hpp>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "game_screen_fixture.h"
#include "platform/window_event.h"
#include "state/ui_scale.h"
#include "state/walk_timers.h"
#include "support/built_events.h"
#include "support/pixel_region.h"
#include "support/x_display_hold.h"
#include "ui/screen/game_screen.h"
#include "ui/screen/quit_dialog.h"
#include "ui/text_log.h"
#include "ui/window_frame.h"
#include "ui/windows/text_log_window.h"
#include "ui/windows/world_view_walking.h"
#include "ui/windows/world_view_window.h"

namespace {
// A game screen of its own size with no window in sight: the world view,
// the one window open after entering, is moved off the picture.
class GameScreenBackdrop : public GameScreenTest {
protected:
    sf::Image DrawGameScreenInto(unsigned width, unsigned height) {
        EnterGameScreenAt(*window_, width, height);
        SetWorldViewWindowPosition(10000, 10000);
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(width, height));
        target.setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(width), static_cast<float>(height))));
        target.clear(sf::Color::Green);  // the screen clears this away
        DrawGameScreenContents(target);
        return ReadPixels(target);
    }
};
}  // namespace

// Below the 22 units of the menu bar.
TEST_F(GameScreenBackdrop, BackgroundRunsFromBlackToDarkRed) {
    const sf::Image image = DrawGameScreenInto(64, 256);
    for (unsigned x : {0u, 31u, 63u}) {
        for (unsigned y : {22u, 128u, 255u}) {
            const sf::Color c = image.getPixel(x, y);
            EXPECT_NEAR(c.r, 139 * y / 255, 4) << y;
            EXPECT_EQ(c.g, 0);
            EXPECT_EQ(c.b, 0);
            EXPECT_EQ(c.a, 255);
        }
    }
}

TEST_F(GameScreenBackdrop, OpenQuitDialogIsDrawnOverEverything) {
    OpenQuitDialog();
    const sf::Image image = DrawGameScreenInto(640, 480);
    ResetQuitDialog();
    // Inside the panel (160, 185, 320 x 110), away from its texts.
    EXPECT_EQ(image.getPixel(170, 240), sf::Color(50, 42, 35));
    // The frame just outside the panel's left edge.
    EXPECT_EQ(image.getPixel(159, 240), sf::Color(140, 115, 75));
    // Inside the Quit button (375, 255, 85 x 26), below its label.
    EXPECT_EQ(image.getPixel(380, 278), sf::Color(75, 62, 48));
    // The shade dims the screen, the menu bar too.
    EXPECT_TRUE(Near(image.getPixel(0, 30), 0, 0, 0, 4));
    const sf::Color bar = image.getPixel(630, 10);
    EXPECT_NEAR(bar.r, 232 * 95 / 255, 3);
}

class GameScreenView : public ::testing::Test {
protected:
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
    GameScreenEvents(window, ResizeEvent(500, 250));
    EXPECT_EQ(window.getView().getSize(), sf::Vector2f(250, 125));
}

namespace {
using GameScreenQuitDialog = GameScreenTest;
}  // namespace

// A walk held on the game area, or a drag of the world view, while the window
// is asked to close (Alt+F4) ends with the release the dialog swallows, so
// the player does not go on walking after "Cancel".
TEST_F(GameScreenQuitDialog, AReleaseBehindTheDialogEndsTheWorldViewsHeldWalkAndDrag) {
    Press(400, 300);  // the game area of the world view at (143, 25.5)
    ASSERT_TRUE(GetMouseWalkHold().held);
    OpenQuitDialog();
    Release(400, 300);
    EXPECT_FALSE(GetMouseWalkHold().held);
    EXPECT_TRUE(IsQuitDialogOpen());

    ResetQuitDialog();
    Press(300, 30);  // the world view's title bar
    ASSERT_TRUE(IsWorldViewWindowDragging());
    OpenQuitDialog();
    Release(300, 30);
    EXPECT_FALSE(IsWorldViewWindowDragging());
    EXPECT_EQ(GetDraggedWindow(), -1);
}

// Text log at (542, 200): its up arrow at (763..778, 255..270), its thumb
// from 270 while the log holds 40 rows or fewer.
TEST_F(GameScreenQuitDialog, AReleaseBehindTheDialogLetsGoOfTheTextLogsArrowAndThumb) {
    ClearTextLog();
    SetTextLogWindowOpen(true);
    Press(770, 262);
    ASSERT_TRUE(GetTextLogView().upHeld);
    OpenQuitDialog();
    Release(770, 262);
    EXPECT_FALSE(GetTextLogView().upHeld);

    ResetQuitDialog();
    Press(770, 280);
    ASSERT_TRUE(GetTextLogView().thumbDragging);
    OpenQuitDialog();
    Release(770, 280);
    EXPECT_FALSE(GetTextLogView().thumbDragging);
    EXPECT_EQ(GetDraggedWindow(), -1);
}
