// The cursor's choice, first match wins, and the walk arrow's sectors.
#include <gtest/gtest.h>

#include "data/screen_geometry.h"
#include "state/game_state.h"
#include "support/game_state_fixture.h"
#include "ui/screen/game_cursor.h"
#include "ui/windows/world_view_window.h"

// The first row also holds Alt and Control and lies over neither the game area nor the world view,
// so it passes only if the waiting action is tested first and without regard to place. The fourth
// row matches neither the pick nor an arrow: it is outside the game area, and path movement wants
// Control.
TEST(GameCursor, ChoiceFirstMatchWins) {
    using C = CursorCell;
    const struct {
        const char* what;
        CursorSituation s;
        CursorCell expected;
    } cases[] = {
        {"an action waits: the target cursor everywhere", {true, true, true, false, false, false, 0}, C::Target},
        {"Alt over the game area picks", {false, true, true, false, true, true, 0}, C::Pick},
        {"Alt over a window outside the game area", {false, true, false, true, false, false, 0}, C::Default},
        {"Alt over the world view's chat line, path movement on", {false, true, false, true, false, true, 0},
         C::Default},
        {"path movement on: arrows only with Control", {false, false, true, true, true, true, 90}, C::WalkSouth},
        {"path movement on, no Control", {false, false, false, true, true, true, 90}, C::Default},
        {"path movement off: arrows without Control", {false, false, false, false, true, true, 180}, C::WalkWest},
        {"arrows only over the world view", {false, false, true, false, false, false, 180}, C::Default},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseCursor(c.s), c.expected) << c.what;
}

// Eight sectors of 45 degrees, each reaching 22.5 to both sides of its direction. The lower bound
// belongs to the sector: 22.49 is still east, 22.5 is already south-east. East wraps around zero,
// from 337.5 up to 22.5.
TEST(GameCursor, WalkArrowSectorsAreCentredOnTheAxes) {
    using C = CursorCell;
    const struct {
        float angle;
        CursorCell arrow;
    } cases[] = {
        {0, C::WalkEast},          {22.49f, C::WalkEast},       {22.5f, C::WalkSouthEast}, {67.49f, C::WalkSouthEast},
        {67.5f, C::WalkSouth},     {112.5f, C::WalkSouthWest},  {157.5f, C::WalkWest},     {202.5f, C::WalkNorthWest},
        {247.5f, C::WalkNorth},    {292.49f, C::WalkNorth},     {292.5f, C::WalkNorthEast}, {337.49f, C::WalkNorthEast},
        {337.5f, C::WalkEast},     {359.9f, C::WalkEast},
    };
    for (const auto& c : cases) EXPECT_EQ(WalkArrowForAngle(c.angle), c.arrow) << c.angle;
}

TEST(GameCursor, CellsAndHotspots) {
    const PixelRect east = CursorCellRect(CursorCell::WalkEast);
    EXPECT_EQ(east, (PixelRect{86, 1, 16, 16}));
    EXPECT_EQ(CursorCellRect(CursorCell::Default), (PixelRect{205, 1, 16, 16}));
    // A hotspot is an offset inside the 16 x 16 cell: 14 across lies near the right edge, the side
    // the east arrow points to.
    EXPECT_FLOAT_EQ(CursorHotspot(CursorCell::WalkEast).x, 14);
    EXPECT_FLOAT_EQ(CursorHotspot(CursorCell::WalkEast).y, 7);
    EXPECT_FLOAT_EQ(CursorHotspot(CursorCell::Target).y, 8);
    EXPECT_FLOAT_EQ(CursorHotspot(CursorCell::Pick).x, 1);
}

namespace {
using WalkArrow = GameStateTest;
}

// The figure's centre is that of screen cell 90 less the 24-pixel border,
// moved against the step scroll.
TEST_F(WalkArrow, AngleFromThePlayersFigure) {
    // Fills the cell table that the rectangle of the player's cell is read from below.
    InitScreenCellGeometry();
    // Away from the corner, so that an angle that left out the window's place would show. The
    // origin is read after the move for the same reason.
    SetWorldViewWindowPosition(100, 50);
    const ViewPoint origin = GameAreaOrigin();
    const PictureRect cell = ScreenCellRect(kPlayerScreenCell);
    const float cx = origin.x + static_cast<float>(cell.left) + static_cast<float>(cell.width) / 2 - 24;
    const float cy = origin.y + static_cast<float>(cell.top) + static_cast<float>(cell.height) / 2 - 24;
    // Level with the centre must give 0 itself: a value just under 360 would pick the same arrow
    // but fail here.
    EXPECT_NEAR(WalkArrowAngle({cx + 40, cy}), 0, 1e-3);
    EXPECT_EQ(WalkArrowForAngle(WalkArrowAngle({cx + 40, cy})), CursorCell::WalkEast);
    EXPECT_NEAR(WalkArrowAngle({cx, cy + 40}), 90, 1e-3);  // screen y grows downward: south
    EXPECT_NEAR(WalkArrowAngle({cx, cy - 40}), 270, 1e-3);
    EXPECT_NEAR(WalkArrowAngle({cx - 40, cy - 40}), 225, 1e-3);
    // The centre moves to cx - 10, so a point straight below it is at 90. Measured from the
    // unscrolled centre the same point would be at about 104.
    GetStepScroll().offsetX = 10;  // the figure is drawn 10 further left
    EXPECT_NEAR(WalkArrowAngle({cx - 10, cy + 40}), 90, 1e-3);
    // The scroll and the window's place are shared state, put back for the tests that follow.
    GetStepScroll() = StepScroll{};
    SetWorldViewWindowPosition(0, 0);
}
