#include "world/step_scroll.h"

#include "state/game_state.h"

void EndStepScrollIfDue(uint64_t nowMs) {
    StepScroll& scroll = GetStepScroll();
    if (scroll.endMs == 0 || nowMs <= scroll.endMs) return;
    scroll.offsetX = 0;
    scroll.offsetY = 0;
    scroll.endMs = 0;
    GetVisibleCells().stepDirection.fill(kStandingStill);
}
