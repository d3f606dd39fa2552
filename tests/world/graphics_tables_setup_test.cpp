#include "world/graphics_tables_setup.h"

#include <gtest/gtest.h>

#include "data/layout_rects.h"
#include "state/game_state.h"

TEST(GraphicsTablesSetupTest, InitSetsEveryCellStandingStill) {
    VisibleCellTable& cells = GetVisibleCells();
    cells.stepDirection[17] = 2;
    cells.facing[17] = 5;
    InitGraphicsTables();
    EXPECT_EQ(cells.stepDirection[17], kStandingStill);
    EXPECT_EQ(cells.facing[17], 0);
    EXPECT_EQ(cells.stepDirection[251], kStandingStill);
    // No moons sheet was loaded here: the calendar window draws no moon.
    EXPECT_EQ(GetMoonSpriteRect(3, 3), PictureRect{});
}
