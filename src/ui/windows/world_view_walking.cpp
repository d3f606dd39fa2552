#include "ui/windows/world_view_walking.h"

#include "state/walk_timers.h"

#include <array>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>

#include "actions/movement.h"
#include "data/screen_geometry.h"
#include "platform/key_codes.h"
#include "shell/base/clock.h"
#include "shell/base/key_state.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "ui/windows/world_view_picking.h"
#include "ui/windows/world_view_window.h"

namespace {
MouseWalkHold g_hold;
WalkingSeams g_seams{NowMs};

// Held keypad keys are read in this order; keypad 5 never walks.
constexpr std::array<int32_t, 8> kHeldKeypadOrder = {kKeyNumpad0 + 8, kKeyNumpad0 + 9, kKeyNumpad0 + 6,
                                                     kKeyNumpad0 + 3, kKeyNumpad0 + 2, kKeyNumpad0 + 1,
                                                     kKeyNumpad0 + 4, kKeyNumpad0 + 7};

void RequestPathMoveToCell(int32_t cell) {
    const PlayerState& player = GetPlayerState();
    RequestPathMove(player.row + ScreenCellRowOffset(cell), player.col + ScreenCellColOffset(cell));
}

void RepeatKeypadStep(uint64_t now) {
    if (GetGameOptions().keypadControl == 0 || now < GetWalkRepeatTimers().nextStepMs) return;
    for (const int32_t key : kHeldKeypadOrder) {
        if (!IsKeyDown(key)) continue;
        SendStep(IsControlDown() ? NumpadTurnCode(key) : NumpadStepCode(key));
        GetWalkRepeatTimers().nextStepMs = now + kStepRepeatMs;
        return;
    }
}

void RepeatMouseWalk(ViewPoint pointer, uint64_t now) {
    if (!g_hold.held || IsWorldViewWindowDragging() || GetTargetMode() != kNoTargetMode) return;
    if (!IsInGameArea(pointer)) return;
    const ViewPoint origin = GameAreaOrigin();
    const ViewPoint p{pointer.x - origin.x, pointer.y - origin.y};
    const bool turn = IsControlDown();
    const bool pathMovement = GetGameOptions().pathMovement != 0;
    const bool pathMode = pathMovement && !turn;
    if (now < g_hold.startMs + (pathMode ? kHoldPathRepeatDelayMs : kHoldRepeatDelayMs)) return;
    if (!pathMovement) {
        if (now < GetWalkRepeatTimers().nextStepMs) return;
        MouseWalk(p, turn);
        GetWalkRepeatTimers().nextStepMs = now + kStepRepeatMs;
        return;
    }
    if (turn) {
        if (now < GetWalkRepeatTimers().nextStepMs) return;
        SendStep(DirectionCommand(MouseDirection(p)));
        GetWalkRepeatTimers().nextStepMs = now + kStepRepeatMs;
        return;
    }
    if (now < GetWalkRepeatTimers().nextPathMs) return;
    const int32_t cell = NearestCellAt(p);
    if (cell < 0) return;
    RequestPathMoveToCell(cell);
    GetWalkRepeatTimers().nextPathMs = now + kStepRepeatMs;
}
}  // namespace

MouseWalkHold& GetMouseWalkHold() { return g_hold; }
WalkingSeams& GetWalkingSeams() { return g_seams; }

void StartMouseWalkHold() {
    g_hold.held = true;
    g_hold.startMs = g_seams.nowMs();
}

void EndMouseWalkHold() { g_hold = MouseWalkHold{}; }

void MouseWalk(ViewPoint p, bool turnOnly) {
    const int32_t direction = MouseDirection(p);
    if (direction == 0) return;
    const uint64_t now = g_seams.nowMs();
    if (turnOnly) {
        SendStep(DirectionCommand(direction));
        GetWalkRepeatTimers().nextStepMs = now + kStepRepeatMs;
        return;
    }
    if (GetGameOptions().pathMovement != 0) {
        const int32_t cell = NearestCellAt(p);
        if (cell < 0) return;
        RequestPathMoveToCell(cell);
        GetWalkRepeatTimers().nextPathMs = now + kStepRepeatMs;
        return;
    }
    SendStep(direction);
    GetWalkRepeatTimers().nextStepMs = now + kStepRepeatMs;
}

void UpdateHeldWalking(sf::RenderWindow& window) {
    const sf::Vector2i mouse = sf::Mouse::getPosition(window);
    UpdateHeldWalkingAt(MapPixelToView(window, mouse.x, mouse.y));
}

void UpdateHeldWalkingAt(ViewPoint pointer) {
    const uint64_t now = g_seams.nowMs();
    RepeatKeypadStep(now);
    RepeatMouseWalk(pointer, now);
}
