/*
 * Looks up a grid move in a table of eight steps and stores the matching view offset with an end
 * time. StartStepScroll fills the record from GetStepScroll, and EndStepScrollIfDue, called later
 * with the current time, clears it. A zero endMs means no end is pending.
 */
#include "world/step_scroll.h"

#include "state/game_state.h"

namespace {
struct StepOffsets {
    int dRow;
    int dCol;
    int32_t offsetX;
    int32_t offsetY;
};

// The view shifts against the step, half a cell's picture step per grid step.
constexpr StepOffsets kStepOffsets[] = {
    {+1, -1, 24, 0},  {-1, +1, -24, 0}, {+1, +1, 0, 24},  {-1, -1, 0, -24},
    {+1, 0, 16, 16},  {-1, 0, -16, -16}, {0, +1, -16, 16}, {0, -1, 16, -16},
};
}  // namespace

void StartStepScroll(uint16_t oldRow, uint16_t oldCol, uint16_t newRow, uint16_t newCol, uint64_t nowMs) {
    StepScroll& scroll = GetStepScroll();
    // Signed differences: row 5 to row 4 gives -1, which with an unchanged column matches {-1, 0}.
    const int dRow = static_cast<int>(newRow) - static_cast<int>(oldRow);
    const int dCol = static_cast<int>(newCol) - static_cast<int>(oldCol);
    scroll.offsetX = 0;
    scroll.offsetY = 0;
    scroll.endMs = nowMs + kStepScrollMs;
    for (const StepOffsets& step : kStepOffsets) {
        if (step.dRow == dRow && step.dCol == dCol) {
            scroll.offsetX = step.offsetX;
            scroll.offsetY = step.offsetY;
            scroll.stepParity = scroll.stepParity == 0 ? 1 : 0;
            return;
        }
    }
    scroll.stepParity = 0;
}

void EndStepScrollIfDue(uint64_t nowMs) {
    StepScroll& scroll = GetStepScroll();
    // The end time itself still counts as running: started at 1000, the scroll ends at the first
    // call after 1250.
    if (scroll.endMs == 0 || nowMs <= scroll.endMs) return;
    scroll.offsetX = 0;
    scroll.offsetY = 0;
    scroll.endMs = 0;
    GetVisibleCells().stepDirection.fill(kStandingStill);
}
