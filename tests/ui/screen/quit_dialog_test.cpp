/*
 * Feeds built events straight to the quit dialog's handler and checks whether each was swallowed,
 * whether the dialog is still open and whether quitting was confirmed. That state lives outside
 * the fixture, so it is reset before and after each test. Confirming also closes the window passed
 * in, while cancelling leaves it open. A real window is needed, so the tests are skipped without
 * an X display.
 */
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/key_codes.h"
#include "platform/window_event.h"
#include "support/built_events.h"
#include "support/x_display_hold.h"
#include "ui/screen/quit_dialog.h"

namespace {
// The dialog's panel in a 640 x 480 view lies at (160, 185); Cancel at
// (180, 255) and Quit at (375, 255), each 85 x 26.
class QuitDialogTest : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        window_.create(sf::VideoMode(640, 480), "quit dialog");
        ASSERT_TRUE(window_.isOpen());
        ResetQuitDialog();
        OpenQuitDialog();
    }
    void TearDown() override { ResetQuitDialog(); }
    sf::RenderWindow window_;
};
}  // namespace

TEST_F(QuitDialogTest, SwallowsEverythingButResizesAndMoves) {
    WindowEvent e;
    e.kind = WindowEventKind::Resized;
    EXPECT_FALSE(HandleQuitDialogEvent(window_, e));
    e.kind = WindowEventKind::MouseMoved;
    EXPECT_FALSE(HandleQuitDialogEvent(window_, e));
    e.kind = WindowEventKind::TextEntered;
    EXPECT_TRUE(HandleQuitDialogEvent(window_, e));
    EXPECT_TRUE(HandleQuitDialogEvent(window_, KeyPressEvent(kKeyA)));
    EXPECT_TRUE(HandleQuitDialogEvent(window_, MousePressEvent(10, 10)));  // outside the panel
    EXPECT_TRUE(HandleQuitDialogEvent(window_, MousePressEvent(380, 260, kMouseRight)));  // right press on Quit
    EXPECT_TRUE(IsQuitDialogOpen());
    EXPECT_FALSE(IsQuitConfirmed());
    // With the dialog closed, even a left press on Quit's place is passed on.
    ResetQuitDialog();
    EXPECT_FALSE(HandleQuitDialogEvent(window_, MousePressEvent(380, 260)));
}

TEST_F(QuitDialogTest, ButtonsAreHalfOpen) {
    // Quit covers x from 375 up to but not including 460, and y from 255 up to but not including
    // 281. Misses are swallowed too, so only the dialog staying open shows that no button was hit.
    EXPECT_TRUE(HandleQuitDialogEvent(window_, MousePressEvent(460, 260)));  // right edge of Quit: outside
    EXPECT_TRUE(HandleQuitDialogEvent(window_, MousePressEvent(400, 281)));  // bottom edge: outside
    EXPECT_TRUE(IsQuitDialogOpen());
    EXPECT_TRUE(HandleQuitDialogEvent(window_, MousePressEvent(180, 255)));  // Cancel's top-left corner
    EXPECT_FALSE(IsQuitDialogOpen());
    EXPECT_FALSE(IsQuitConfirmed());
    EXPECT_TRUE(window_.isOpen());

    OpenQuitDialog();
    EXPECT_TRUE(HandleQuitDialogEvent(window_, MousePressEvent(375, 255)));  // Quit's top-left corner
    EXPECT_TRUE(IsQuitConfirmed());
    EXPECT_FALSE(IsQuitDialogOpen());
    EXPECT_FALSE(window_.isOpen());
}

TEST_F(QuitDialogTest, KeysConfirmOrCancel) {
    EXPECT_TRUE(HandleQuitDialogEvent(window_, KeyPressEvent(kKeyEscape)));
    EXPECT_FALSE(IsQuitDialogOpen());
    EXPECT_TRUE(window_.isOpen());
    for (int32_t key : {kKeyEnter, kKeySpace}) {
        // Confirming with the first key closed the window, so the second key needs a new one.
        if (!window_.isOpen()) window_.create(sf::VideoMode(640, 480), "quit dialog");
        ResetQuitDialog();
        OpenQuitDialog();
        EXPECT_TRUE(HandleQuitDialogEvent(window_, KeyPressEvent(key)));
        EXPECT_TRUE(IsQuitConfirmed());
        EXPECT_FALSE(window_.isOpen());
    }
}
