#include "actions/movement.h"

#include <array>

#include "data/screen_geometry.h"
#include "net/requests_actions.h"
#include "platform/key_codes.h"
#include "shell/base/clock.h"
#include "shell/base/key_state.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/walk_timers.h"
#include "world/world_grid.h"

namespace {
MovementSeams g_seams{NowMs, nw_SendAction, nw_SendWalkTo};

// The step code of each keypad direction key; its turn code is the turn of
// that direction. Keypad 8 is up on the screen, which is +1 on both axes of
// the diagonal view.
struct KeypadDirection {
    int32_t keyCode;
    int32_t stepCode;
};
constexpr std::array<KeypadDirection, 8> kKeypadDirections = {{
    {kKeyNumpad0 + 7, 1},
    {kKeyNumpad0 + 8, 5},
    {kKeyNumpad0 + 9, 4},
    {kKeyNumpad0 + 4, 7},
    {kKeyNumpad0 + 6, 6},
    {kKeyNumpad0 + 1, 3},
    {kKeyNumpad0 + 2, 8},
    {kKeyNumpad0 + 3, 2},
}};

// Held keypad keys are read in this order; keypad 5 never walks.
constexpr std::array<int32_t, 8> kHeldKeypadOrder = {kKeyNumpad0 + 8, kKeyNumpad0 + 9, kKeyNumpad0 + 6,
                                                     kKeyNumpad0 + 3, kKeyNumpad0 + 2, kKeyNumpad0 + 1,
                                                     kKeyNumpad0 + 4, kKeyNumpad0 + 7};

// The turn codes of the direction codes 1 to 8.
constexpr std::array<int32_t, 9> kTurnCodes = {0, 62, 63, 64, 65, 66, 68, 67, 69};

const KeypadDirection* FindKeypadDirection(int32_t keyCode) {
    for (const KeypadDirection& direction : kKeypadDirections) {
        if (direction.keyCode == keyCode) return &direction;
    }
    return nullptr;
}

// One step or turn in a direction (nothing sent for no direction), then no
// further step or turn for 50 ms: the keypad's and the mouse's alike.
void StepOrTurn(int32_t direction, bool turn, uint64_t now) {
    SendStep(turn ? DirectionCommand(direction) : direction);
    GetWalkRepeatTimers().nextStepMs = now + kStepRepeatMs;
}

// The path walk to a screen cell's map cell, then no further path request
// for 50 ms; nothing at all for no cell.
void PathWalkTo(int32_t cell, uint64_t now) {
    if (cell < 0) return;
    const PlayerState& player = GetPlayerState();
    RequestPathMove(player.row + ScreenCellRowOffset(cell), player.col + ScreenCellColOffset(cell));
    GetWalkRepeatTimers().nextPathMs = now + kStepRepeatMs;
}

enum class MouseWalkKind { kTurn, kPath, kStep };

// A turn while turning, else a path walk with path movement on, else a step.
MouseWalkKind KindOfMouseWalk(bool turn) {
    if (turn) return MouseWalkKind::kTurn;
    return GetGameOptions().pathMovement != 0 ? MouseWalkKind::kPath : MouseWalkKind::kStep;
}

void MouseWalkOnce(MouseWalkKind kind, WalkPointer pointer, uint64_t now) {
    if (kind == MouseWalkKind::kPath)
        PathWalkTo(pointer.cell, now);
    else
        StepOrTurn(pointer.direction, kind == MouseWalkKind::kTurn, now);
}
}  // namespace

MovementSeams& GetMovementSeams() { return g_seams; }

int32_t NumpadStepCode(int32_t keyCode) {
    const KeypadDirection* direction = FindKeypadDirection(keyCode);
    return direction != nullptr ? direction->stepCode : 0;
}

int32_t NumpadTurnCode(int32_t keyCode) { return DirectionCommand(NumpadStepCode(keyCode)); }

int32_t DirectionCommand(int32_t direction) {
    return direction >= 1 && direction <= 8 ? kTurnCodes[static_cast<std::size_t>(direction)] : 0;
}

bool KeypadMove(int32_t keyCode) {
    if (GetGameOptions().keypadControl == 0) return false;
    const KeypadDirection* direction = FindKeypadDirection(keyCode);
    if (direction == nullptr) return false;
    const uint64_t now = g_seams.nowMs();
    if (now < GetWalkRepeatTimers().nextStepMs) return true;
    StepOrTurn(direction->stepCode, IsControlDown(), now);
    return true;
}

void WalkTowards(WalkPointer pointer, bool turnOnly, uint64_t now) {
    if (pointer.direction == 0) return;
    MouseWalkOnce(KindOfMouseWalk(turnOnly), pointer, now);
}

void RepeatHeldKeypadStep(uint64_t now) {
    if (GetGameOptions().keypadControl == 0 || now < GetWalkRepeatTimers().nextStepMs) return;
    for (const int32_t key : kHeldKeypadOrder) {
        if (!IsKeyDown(key)) continue;
        StepOrTurn(NumpadStepCode(key), IsControlDown(), now);
        return;
    }
}

void RepeatHeldWalk(WalkPointer pointer, uint64_t holdStartMs, uint64_t now) {
    const MouseWalkKind kind = KindOfMouseWalk(IsControlDown());
    const bool path = kind == MouseWalkKind::kPath;
    if (now < holdStartMs + (path ? kHoldPathRepeatDelayMs : kHoldRepeatDelayMs)) return;
    const WalkRepeatTimers& timers = GetWalkRepeatTimers();
    if (now < (path ? timers.nextPathMs : timers.nextStepMs)) return;
    MouseWalkOnce(kind, pointer, now);
}

void SendStep(int32_t code) {
    if (code <= 0) return;
    g_seams.sendAction(static_cast<uint8_t>(code), false);
}

void RequestPathMove(int32_t row, int32_t col) {
    if (!IsInsideWorld(row, col)) return;
    g_seams.sendWalkTo(row, col);
}
