// A changed UI scale keeps every window on its pixel and clamps the open
// ones to the new view; an unchanged one does nothing.
#include "game_screen_fixture.h"
#include "ui/apply_ui_scale.h"
#include "ui/game_view.h"
#include "ui/menu_bar_model.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/map_window.h"
#include "ui/windows/skills_window.h"
#include "world/world_view_window.h"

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
