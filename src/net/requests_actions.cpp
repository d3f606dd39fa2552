/*
 * Checks and sends the player's actions: steps, walking to a cell, target and map actions, attacks
 * and foretelling. nw_SendAction routes step codes to SendStep, which has its own movement rules,
 * and sends the other codes after the cooldown. The action cooldown is one deadline shared by
 * steps, general actions, target and map actions and foretelling, while walking to a cell and
 * special attacks use the shorter request throttle.
 */
#include "net/requests_actions.h"

#include "data/world_size.h"
#include "net/connection_state.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "shell/base/feedback.h"
#include "shell/base/key_state.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/move_delay_bonus.h"
#include "state/pending_prompt.h"

namespace {
constexpr const char* kTooHeavyText = "You can't move. Your bag is too heavy.";
constexpr uint8_t kLumberjackingKind = 12;
constexpr uint8_t kMiningKind = 18;
// The player stands this many cells below and right of the view origin.
constexpr uint16_t kPlayerCellOffset = 13;

bool SendActionMessage(uint8_t code) {
    NetworkMessage message(ActionRequest);
    message.PushU8(code);
    return nw_SendMessage(std::move(message));
}

// The limit is 18 times strength and may be reached: at strength 10 a weight of 180 still moves
// and 181 does not. Ghosts are exempt.
bool IsTooHeavyToMove() {
    const PlayerState& player = GetPlayerState();
    return !player.isGhost && CarriedWeight() > 18 * static_cast<int32_t>(player.strength);
}

// Row and column change of step codes 1 to 8.
struct StepDelta {
    int32_t row;
    int32_t col;
};
// Indexed directly by step code, with entry 0 only as filler. SendStep does not check the code, so
// its caller must pass 1 to 8.
constexpr StepDelta kStepDeltas[9] = {{0, 0},  {1, 0},  {-1, 0}, {0, -1}, {0, 1},
                                      {1, 1},  {-1, 1}, {1, -1}, {-1, -1}};

bool SendStep(uint8_t code, uint64_t now) {
    ActionTimers& timers = nw_GetActionTimers();
    const uint64_t bonus = GetMoveDelayBonus();
    // The bonus lets a step go before the action cooldown ends: a deadline of 1250 with a bonus of
    // 50 lets it pass from 1201. The comparison avoids an unsigned wrap when the bonus is the
    // larger.
    const uint64_t movementDeadline = bonus < timers.nextAction ? timers.nextAction - bonus : 0;
    if (now <= movementDeadline) return false;
    const StepScroll& scroll = GetStepScroll();
    // No new step starts while the view is still offset on either axis; this refusal is silent and
    // costs no cooldown.
    if (scroll.offsetX != 0 || scroll.offsetY != 0) return false;

    if (IsTooHeavyToMove()) {
        ShowFeedback(kTooHeavyText, false, true);
        // Starting the cooldown here spaces out repeated warnings.
        timers.nextAction = now + kActionGapMs;
        return false;
    }
    const PlayerState& player = GetPlayerState();
    // Signed arithmetic makes a step up from row 0 give -1, which the bounds check below can
    // catch.
    const int32_t row = static_cast<int32_t>(player.row) + kStepDeltas[code].row;
    const int32_t col = static_cast<int32_t>(player.col) + kStepDeltas[code].col;
    // Set before the bounds check, so a step off the edge of the world also uses up the cooldown.
    timers.nextAction = now + kActionGapMs;
    if (row < 0 || row >= kWorldSize || col < 0 || col >= kWorldSize) {
        ShowFeedback("You can't move there.", false, true);
        return false;
    }
    return SendActionMessage(code);
}
}  // namespace

bool nw_SendAction(uint8_t code, bool forced) {
    if (code == 0) return false;  // never sent
    ActionTimers& timers = nw_GetActionTimers();
    const uint64_t now = nw_Now();
    if (code == kActionHelp) {
        if (timers.nextHelp > now) {
            ShowFeedback("You must wait at least 2 minutes between each help request.", false, true);
            return false;
        }
        // Used up even when the cooldown below refuses the request.
        timers.nextHelp = now + kHelpGapMs;
    } else if (code < kActionPackRefresh) {
        // Steps leave here, so forced has no effect on them.
        return SendStep(code, now);
    }
    // A forced action ignores the running cooldown but still restarts it, unless it is a pack
    // refresh.
    if (now > timers.nextAction || forced) {
        // A fresh copy of the pack does not hold up the player's next action.
        if (code != kActionPackRefresh) timers.nextAction = now + kActionGapMs;
        return SendActionMessage(code);
    }
    // Refused turns stay silent; other codes tell the player to wait.
    if (code < kActionFirstTurn || code > kActionLastTurn) ShowFeedback(kWaitForActionText, false, false);
    return false;
}

bool nw_SendWalkTo(int32_t toRow, int32_t toCol) {
    if (!nw_ThrottleRequest()) return false;
    if (IsTooHeavyToMove()) {
        ShowFeedback(kTooHeavyText, false, true);
        return false;
    }
    const PlayerState& player = GetPlayerState();
    NetworkMessage message(WalkToRequest);
    // The start cell is sent first, moved from the view origin to the player's own cell: an origin
    // row of 100 goes out as 113. The target is sent as given.
    message.PushU16(static_cast<uint16_t>(player.row + kPlayerCellOffset));
    message.PushU16(static_cast<uint16_t>(player.col + kPlayerCellOffset));
    message.PushU16(static_cast<uint16_t>(toRow));
    message.PushU16(static_cast<uint16_t>(toCol));
    return nw_SendMessage(std::move(message));
}

bool nw_SendTargetAction(int32_t targetId, int32_t mode) {
    // Checked before the throttle, so a mode out of range costs no cooldown.
    if (mode > kHighestTargetActionMode) return false;
    if (!nw_ThrottleAction()) return false;
    NetworkMessage message(TargetActionRequest);
    message.PushU16(static_cast<uint16_t>(mode));
    message.PushU16(static_cast<uint16_t>(targetId));
    // Target mode ends only after the hand-over, so the player keeps the target cursor when no
    // session took the request.
    if (!nw_SendMessage(std::move(message))) return false;
    EndTargetMode();
    return true;
}

bool nw_SendMapAction(uint32_t row, uint32_t col, uint32_t kind) {
    // A negative cell converted to unsigned becomes a huge number, so this one comparison per axis
    // refuses it too.
    if (row >= static_cast<uint32_t>(kWorldSize) || col >= static_cast<uint32_t>(kWorldSize)) return false;
    if (!nw_ThrottleAction()) return false;
    const uint8_t kindByte = static_cast<uint8_t>(kind);
    // Shift counts only for kinds 12 and 18; for other kinds the last byte is 0 even while it is
    // held.
    const bool modified = IsShiftDown() && (kind == kLumberjackingKind || kind == kMiningKind);
    NetworkMessage message(MapActionRequest);
    message.PushU8(kindByte);
    message.PushU16(static_cast<uint16_t>(row));
    message.PushU16(static_cast<uint16_t>(col));
    message.PushU8(modified ? 1 : 0);
    return nw_SendMessage(std::move(message));
}

bool nw_SendSpecialAttack(int32_t attackId) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(SpecialAttackRequest);
    message.PushU16(static_cast<uint16_t>(attackId));
    return nw_SendMessage(std::move(message));
}

bool nw_SendForetelling(int32_t skillId) {
    // Shares the action cooldown, so a foretelling also delays the next step or action.
    if (!nw_ThrottleAction()) return false;
    NetworkMessage message(ForetellingRequest);
    message.PushU16(static_cast<uint16_t>(skillId));
    return nw_SendMessage(std::move(message));
}
