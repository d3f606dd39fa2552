#include "actions/movement.h"

#include <array>

#include "net/requests_actions.h"
#include "platform/key_codes.h"
#include "shell/base/clock.h"
#include "shell/base/key_state.h"
#include "state/game_options.h"
#include "state/walk_timers.h"
#include "world/world_grid.h"

namespace {
MovementSeams g_seams{NowMs, nw_SendAction, nw_SendWalkTo};

struct KeypadDirection {
    int32_t keyCode;
    int32_t stepCode;
    int32_t turnCode;
};
// Keypad 8 is up on the screen, which is +1 on both axes of the diagonal view.
constexpr std::array<KeypadDirection, 8> kKeypadDirections = {{
    {kKeyNumpad0 + 7, 1, 62},
    {kKeyNumpad0 + 8, 5, 66},
    {kKeyNumpad0 + 9, 4, 65},
    {kKeyNumpad0 + 4, 7, 67},
    {kKeyNumpad0 + 6, 6, 68},
    {kKeyNumpad0 + 1, 3, 64},
    {kKeyNumpad0 + 2, 8, 69},
    {kKeyNumpad0 + 3, 2, 63},
}};

const KeypadDirection* FindKeypadDirection(int32_t keyCode) {
    for (const KeypadDirection& direction : kKeypadDirections) {
        if (direction.keyCode == keyCode) return &direction;
    }
    return nullptr;
}
}  // namespace

MovementSeams& GetMovementSeams() { return g_seams; }

int32_t NumpadStepCode(int32_t keyCode) {
    const KeypadDirection* direction = FindKeypadDirection(keyCode);
    return direction != nullptr ? direction->stepCode : 0;
}

int32_t NumpadTurnCode(int32_t keyCode) {
    const KeypadDirection* direction = FindKeypadDirection(keyCode);
    return direction != nullptr ? direction->turnCode : 0;
}

bool KeypadMove(int32_t keyCode) {
    if (GetGameOptions().keypadControl == 0) return false;
    const KeypadDirection* direction = FindKeypadDirection(keyCode);
    if (direction == nullptr) return false;
    const uint64_t now = g_seams.nowMs();
    WalkRepeatTimers& timers = GetWalkRepeatTimers();
    if (now < timers.nextStepMs) return true;
    const int32_t code = IsControlDown() ? direction->turnCode : direction->stepCode;
    g_seams.sendAction(static_cast<uint8_t>(code), false);
    timers.nextStepMs = now + kStepRepeatMs;
    return true;
}

void SendStep(int32_t code) {
    if (code <= 0) return;
    g_seams.sendAction(static_cast<uint8_t>(code), false);
}

void RequestPathMove(int32_t row, int32_t col) {
    if (!IsInsideWorld(row, col)) return;
    g_seams.sendWalkTo(row, col);
}
