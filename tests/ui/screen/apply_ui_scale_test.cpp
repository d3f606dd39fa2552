// A changed UI scale keeps every window on its pixel and clamps the open
// ones to the new view; an unchanged one does nothing.
#include "game_screen_fixture.h"
#include "ui/game_view.h"
#include "ui/screen/apply_ui_scale.h"
#include "ui/screen/menu_bar_model.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/map_window.h"
#include "ui/windows/skills_window.h"
#include "ui/windows/world_view_window.h"

namespace {
using UiScale = GameScreenTest;
}

TEST_F(UiScale, DoublingHalvesEveryPlaceAndClampsTheOpenWindowsOnly) {
    SetInventoryWindowOpen(true);  // (542, 150)
    SetSkillsWindowPosition(640, 500);  // closed
    SetMapWindowPosition(100, 60);
    SetMapWindowOpen(true);
    SetUiScale(2.0f);
    mw_ApplyUiScale(*window_);
    const GameViewSize view = GetGameViewSize();
    EXPECT_FLOAT_EQ(view.width, 400);
    EXPECT_FLOAT_EQ(view.height, 300);
    EXPECT_FLOAT_EQ(GetMenuBarState().viewW, 400);
    // 542 / 2 = 271 does not fit a 238-wide window in 400 units: clamped to 162.
    EXPECT_FLOAT_EQ(GetInventoryWindowRect().x, 162);
    EXPECT_FLOAT_EQ(GetInventoryWindowRect().y, 75);
    EXPECT_FLOAT_EQ(GetMapWindowRect().x, 50);  // fits: on the same pixel
    EXPECT_FLOAT_EQ(GetMapWindowRect().y, 30);
    EXPECT_FLOAT_EQ(GetSkillsWindowRect().x, 320);  // closed: rescaled, not clamped
    EXPECT_FLOAT_EQ(GetSkillsWindowRect().y, 250);
    EXPECT_FLOAT_EQ(GetWorldViewWindowRect().x, 0);  // 514 wide in 400 units
    EXPECT_FLOAT_EQ(GetAppliedUiScale(), 2.0f);

    // Opened later it clamps to its stale saved size (800 x 600 of the layout).
    SetSkillsWindowOpen(true);
    EXPECT_FLOAT_EQ(GetSkillsWindowRect().x, 320);
}

TEST_F(UiScale, AnUnchangedScaleDoesNothing) {
    SetInventoryWindowPosition(700, 500);
    mw_ApplyUiScale(*window_);  // entering the game screen set the applied scale
    EXPECT_FLOAT_EQ(GetInventoryWindowRect().x, 700);
    SetUiScale(0.5f);
    mw_ApplyUiScale(*window_);
    EXPECT_FLOAT_EQ(GetInventoryWindowRect().x, 1400);
    mw_ApplyUiScale(*window_);
    EXPECT_FLOAT_EQ(GetInventoryWindowRect().x, 1400);
    EXPECT_FLOAT_EQ(GetGameViewSize().width, 1600);
}

TEST_F(UiScale, TheScaleIsClampedAndPointersMapThroughIt) {
    SetUiScale(7.5f);
    EXPECT_FLOAT_EQ(GetUiScale(), 2.0f);
    SetUiScale(0.1f);
    EXPECT_FLOAT_EQ(GetUiScale(), 0.5f);
    mw_ApplyUiScale(*window_);
    const ViewPoint p = MapToGameView(301, 41);
    EXPECT_FLOAT_EQ(p.x, 602);
    EXPECT_FLOAT_EQ(p.y, 82);
}

TEST_F(UiScale, AScaleAndItsReversePutEveryWindowBackWhereItWas) {
    // At the top below the menu bar and at the right edge, at the bottom
    // edge, and closed; the world view at its centred default.
    SetInventoryWindowOpen(true);
    SetInventoryWindowPosition(800 - 238, 22);
    SetMapWindowOpen(true);
    const float mapX = 40, mapY = 600 - 14;
    SetMapWindowPosition(mapX, mapY);
    SetSkillsWindowPosition(10, 22);
    const WindowRect worldView = GetWorldViewWindowRect();
    auto expectBack = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FLOAT_EQ(GetInventoryWindowRect().x, 800 - 238);
        EXPECT_FLOAT_EQ(GetInventoryWindowRect().y, 22);
        EXPECT_FLOAT_EQ(GetMapWindowRect().x, mapX);
        EXPECT_FLOAT_EQ(GetMapWindowRect().y, mapY);
        EXPECT_FLOAT_EQ(GetSkillsWindowRect().x, 10);
        EXPECT_FLOAT_EQ(GetSkillsWindowRect().y, 22);
        EXPECT_FLOAT_EQ(GetWorldViewWindowRect().x, worldView.x);
        EXPECT_FLOAT_EQ(GetWorldViewWindowRect().y, worldView.y);
    };

    SetUiScale(1.5f);
    mw_ApplyUiScale(*window_);
    ASSERT_FLOAT_EQ(GetInventoryWindowRect().y, 22);  // clamped below the menu bar
    ASSERT_FLOAT_EQ(GetInventoryWindowRect().x, 800 / 1.5f - 238);
    SetUiScale(1.0f);
    mw_ApplyUiScale(*window_);
    expectBack("150 % and back");

    for (float scale : {1.5f, 2.0f, 0.5f, 1.0f}) {
        SetUiScale(scale);
        mw_ApplyUiScale(*window_);
    }
    expectBack("through 150 %, 200 % and 50 %");

    // A window moved at another scale keeps the pixel place it was moved to.
    SetUiScale(2.0f);
    mw_ApplyUiScale(*window_);
    SetInventoryWindowPosition(100, 50);
    SetUiScale(1.0f);
    mw_ApplyUiScale(*window_);
    EXPECT_FLOAT_EQ(GetInventoryWindowRect().x, 200);
    EXPECT_FLOAT_EQ(GetInventoryWindowRect().y, 100);
}
