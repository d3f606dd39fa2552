/*
 * Turns held keypad keys and a held mouse button into repeated steps, turns and path moves.
 * UpdateHeldWalking maps the cursor into view coordinates, and UpdateHeldWalkingAt reads the clock
 * once and tries the keypad, then the mouse. Both share the next-step deadline, so a keypad step
 * also delays a mouse step, while path moves wait on a deadline of their own. MouseWalk sends a
 * single move and sets the same deadlines. The mouse repeats only between StartMouseWalkHold and
 * EndMouseWalkHold.
 */
#include "world/walking.h"

#include <array>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>

#include "actions/movement.h"
#include "actions/prompts.h"
#include "data/screen_geometry.h"
#include "platform/key_codes.h"
#include "shell/base/clock.h"
#include "shell/base/key_state.h"
#include "shell/settings/game_options.h"
#include "state/game_state.h"
#include "world/picking.h"
#include "world/world_view_window.h"

namespace {
WalkRepeatTimers g_timers;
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
    if (GetGameOptions().keypadControl == 0 || now < g_timers.nextStepMs) return;
    // The first held key in the list wins and ends the call: with keypad 8 and 6 both down, only
    // the step of 8 goes out.
    for (const int32_t key : kHeldKeypadOrder) {
        if (!IsKeyDown(key)) continue;
        SendStep(IsControlDown() ? NumpadTurnCode(key) : NumpadStepCode(key));
        g_timers.nextStepMs = now + kStepRepeatMs;
        return;
    }
}

void RepeatMouseWalk(ViewPoint pointer, uint64_t now) {
    if (!g_hold.held || IsWorldViewWindowDragging() || GetTargetMode() != kNoTargetMode) return;
    if (!IsInGameArea(pointer)) return;
    const ViewPoint origin = GameAreaOrigin();
    // Direction and cell lookups take points relative to the game area: with its corner at (101,
    // 64), a pointer at (357, 320) becomes (256, 256).
    const ViewPoint p{pointer.x - origin.x, pointer.y - origin.y};
    const bool turn = IsControlDown();
    const bool pathMovement = GetGameOptions().pathMovement != 0;
    const bool pathMode = pathMovement && !turn;
    if (now < g_hold.startMs + (pathMode ? kHoldPathRepeatDelayMs : kHoldRepeatDelayMs)) return;
    if (!pathMovement) {
        if (now < g_timers.nextStepMs) return;
        MouseWalk(p, turn);
        // Set here as well because MouseWalk returns without touching the deadline when the
        // pointer gives direction 0.
        g_timers.nextStepMs = now + kStepRepeatMs;
        return;
    }
    if (turn) {
        if (now < g_timers.nextStepMs) return;
        SendStep(DirectionCommand(MouseDirection(p)));
        g_timers.nextStepMs = now + kStepRepeatMs;
        return;
    }
    if (now < g_timers.nextPathMs) return;
    const int32_t cell = NearestCellAt(p);
    // No deadline is set without a cell, so the next call looks again at once.
    if (cell < 0) return;
    RequestPathMoveToCell(cell);
    g_timers.nextPathMs = now + kStepRepeatMs;
}
}  // namespace

WalkRepeatTimers& GetWalkRepeatTimers() { return g_timers; }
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
    // Tested before the path option, so a turn never becomes a path move.
    if (turnOnly) {
        SendStep(DirectionCommand(direction));
        g_timers.nextStepMs = now + kStepRepeatMs;
        return;
    }
    if (GetGameOptions().pathMovement != 0) {
        const int32_t cell = NearestCellAt(p);
        if (cell < 0) return;
        RequestPathMoveToCell(cell);
        g_timers.nextPathMs = now + kStepRepeatMs;
        return;
    }
    SendStep(direction);
    g_timers.nextStepMs = now + kStepRepeatMs;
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
