/*
 * Sets a running scroll by hand and calls EndStepScrollIfDue at, just after and long after its end
 * time, checking that the scroll and the visible cells' step directions are reset together.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "support/game_state_fixture.h"
#include "world/step_scroll.h"

using StepScrollTest = GameStateTest;

TEST_F(StepScrollTest, EndsOnlyAfterItsEndTime) {
    StepScroll& scroll = GetStepScroll();
    scroll = StepScroll{16, -24, 1000, 1};
    GetVisibleCells().stepDirection.fill(2);

    EndStepScrollIfDue(1000);  // not yet past
    EXPECT_EQ(scroll.offsetX, 16);
    EXPECT_EQ(GetVisibleCells().stepDirection[0], 2);

    EndStepScrollIfDue(1001);
    EXPECT_EQ(scroll.offsetX, 0);
    EXPECT_EQ(scroll.offsetY, 0);
    EXPECT_EQ(scroll.endMs, 0u);
    // The parity outlives the scroll; only the offsets and end time are cleared.
    EXPECT_EQ(scroll.stepParity, 1);
    for (uint8_t direction : GetVisibleCells().stepDirection) EXPECT_EQ(direction, kStandingStill);

    // An end time of 0 means no scroll is running.
    GetVisibleCells().stepDirection.fill(2);
    // 5000 is past 0, yet the directions stay.
    EndStepScrollIfDue(5000);
    EXPECT_EQ(GetVisibleCells().stepDirection[100], 2);
}
