#include "actions/target_mode.h"

#include <algorithm>
#include <cstdlib>

#include "actions/pack_removal.h"
#include "actions/prompts.h"
#include "data/screen_geometry.h"
#include "data/tile_defs.h"
#include "net/requests.h"
#include "net/requests_actions.h"
#include "net/requests_items.h"
#include "net/requests_speech.h"
#include "shell/base/feedback.h"
#include "state/chat_line_active.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "world/chat_input_line.h"
#include "world/render/render_results.h"

namespace {
constexpr int32_t kForcedTargetMode = 255;
constexpr int32_t kChopMode = 12;
constexpr int32_t kMineMode = 18;
constexpr int32_t kHealingMode = 9;
constexpr int32_t kGhostTargetMode = 228;
constexpr int32_t kTeleportMode = 241;
constexpr int32_t kFireFieldMode = 252;
constexpr int kBandageItem = 259;
constexpr int32_t kReach = 2;

// The notices of chopping and mining: not a tree (rock), too far, started.
struct GatheringNotices {
    int32_t wrongTarget;
    int32_t tooFar;
    int32_t started;
};
constexpr GatheringNotices kChopNotices{25, 26, 27};
constexpr GatheringNotices kMineNotices{28, 29, 30};

bool IsCell(int32_t cell) { return cell >= 0 && cell < kScreenCellCount; }
bool InRange(int32_t mode, int32_t first, int32_t last) { return mode >= first && mode <= last; }

// The map cell the screen cell shows, from the view origin. True when the
// request went out.
bool SendMapActionAt(int32_t cell, int32_t kind) {
    const PlayerState& player = GetPlayerState();
    const int32_t row = player.row + ScreenCellRowOffset(cell);
    const int32_t col = player.col + ScreenCellColOffset(cell);
    if (row < 0 || col < 0) return false;  // off the map: the builder sends nothing either
    return nw_SendMapAction(static_cast<uint32_t>(row), static_cast<uint32_t>(col), static_cast<uint32_t>(kind));
}

void CompleteGathering(int32_t cell, int32_t mode) {
    const GatheringNotices& notices = mode == kChopMode ? kChopNotices : kMineNotices;
    bool (*const isTarget)(int32_t) = mode == kChopMode ? IsTreeTile : IsRockTile;
    if (!IsCell(cell) || !isTarget(CellTileIds()[static_cast<std::size_t>(cell)])) {
        ShowClientNotice(notices.wrongTarget);
    } else {
        const int32_t distance =
            std::max(std::abs(ScreenCellRowOffset(cell) - ScreenCellRowOffset(kPlayerScreenCell)),
                     std::abs(ScreenCellColOffset(cell) - ScreenCellColOffset(kPlayerScreenCell)));
        if (distance > kReach) {
            ShowClientNotice(notices.tooFar);
        } else if (SendMapActionAt(cell, mode)) {
            // Started only once the request went out; a refusal says its own.
            ShowClientNotice(notices.started);
        }
    }
    EndTargetMode();
}

// A whisper that did not go out is not lost: its command stands in the chat
// line again, open for typing, so that Enter sends it once more. A line the
// player has begun meanwhile is left as it is, and the words stay in the
// text log instead.
void ReturnWhisperToChatLine() {
    const std::string command = "/whisper " + GetPendingPrompt().text;
    if (!GetChatInputLine().text.isEmpty()) {
        ShowFeedback("The whisper was not sent: " + command, false, true);
        return;
    }
    SetChatInputText(command);
    SetChatLineActive(true);
}

// The bandage goes only with a target action that went out; the mode ends
// inside that request.
void Heal(uint16_t creature) {
    const int row = FindItemRow(kBandageItem);
    if (row < 0) {
        EndTargetMode();
        return;
    }
    if (!nw_SendTargetAction(creature, kHealingMode)) return;
    RemoveFromSlot(row, 1);
    nw_SendUseItem(row);
}

// True when the request went out; the builders end the prompt then. They
// refuse, with their notice, a creature the request cannot name (gold goes
// to creatures 0 to 253 only).
bool Give(uint16_t creature) {
    const PendingPrompt& prompt = GetPendingPrompt();
    if (prompt.row == 0) return nw_SendGiveGold(creature, prompt.amount);
    return nw_SendGiveItem(creature, prompt.row, prompt.amount);
}

// True when the request went out, and then the prompt is over.
bool Transfer(uint16_t creature) {
    const PendingPrompt& prompt = GetPendingPrompt();
    const ItemSlot& slot = BankContents()[static_cast<std::size_t>(prompt.row)];
    if (!nw_SendTransferRequest(creature, prompt.row, prompt.amount, slot.itemId, slot.count)) return false;
    ClearPromptSilently();
    return true;
}

// The give or transfer may still go: what it needs is still there (the
// banker, for a transfer: the player may have left between the answer and
// the click) and its row (pack or bank) holds the item it began with, or
// gold for the gold line.
bool RecipientStillHolds(int32_t mode) {
    const PendingPrompt& prompt = GetPendingPrompt();
    if (!QuestionServiceHolds(RecipientPromptKind(mode))) return false;
    return RowStillHolds(mode == kGiveTargetMode ? PlayerInventory() : BankContents(), prompt.row, prompt.itemId);
}

// The target modes whose request ends them once it went out, and stay
// pending when the action cooldown refused it.
bool EndsWithItsRequest(int32_t mode) {
    return mode == 2 || InRange(mode, 215, 227) || mode == 234 || mode == 235 || mode == 250 || mode == 251 ||
           InRange(mode, 255, 264) || InRange(mode, 272, 278);
}
// Target spells that never aim at the player's own cell.
bool SparesThePlayer(int32_t mode) {
    return mode == kGhostTargetMode || mode == 254 || InRange(mode, 279, 283);
}

void CompleteOnCreature(int32_t cell, int32_t mode, uint16_t creature) {
    const bool ownCell = cell == kPlayerScreenCell;
    if (mode == kHealingMode) {
        Heal(creature);
    } else if (EndsWithItsRequest(mode)) {
        nw_SendTargetAction(creature, mode);
    } else if (mode == kWhisperTargetMode) {
        // The player's own figure hears nothing; a whisper that no session in
        // play could take, or that the whisper gap refused, is not sent
        // either. Each says so in its line (the gap in its own notice).
        bool sent = false;
        if (ownCell) {
            ShowFeedback(kWhisperCancelledText, false, true);
        } else if (!nw_CanSendPlayerRequests()) {
            ShowFeedback(kChatLineNotSentText, false, true);
        } else {
            sent = nw_SendWhisper(creature, GetPendingPrompt().text);
        }
        if (!sent) ReturnWhisperToChatLine();
        EndTargetMode();
    } else if (mode == kGiveTargetMode || mode == kBankTransferTargetMode) {
        // A click on the player's own figure, a transfer whose banker has
        // gone, or a row that no longer holds what the give began with, ends
        // it unsent (with its notice). A request that did not go out
        // (refused receiver, throttle, no session) leaves the prompt and the
        // mode for another click.
        if (!ownCell && RecipientStillHolds(mode) && !(mode == kGiveTargetMode ? Give(creature) : Transfer(creature)))
            return;
        EndTargetMode();
    } else {
        // The other target spells end whether or not the request went out.
        if (!(SparesThePlayer(mode) && ownCell)) nw_SendTargetAction(creature, mode);
        EndTargetMode();
    }
}

// A click that finds no creature ends the mode, and says so in one line for
// every mode; a question waiting for its answer stays pending. The whisper's
// words go back to the chat line.
void CompleteWithoutCreature(int32_t mode) {
    if (mode == kForcedTargetMode) return;  // the pending mode stays as it was
    ShowFeedback(mode == kGhostTargetMode ? "You must target a ghost." : "You must target a creature.", false, true);
    if (mode == kWhisperTargetMode) ReturnWhisperToChatLine();
    EndTargetMode();
}
}  // namespace

bool IsClickTargetMode(int32_t mode) {
    return mode == 2 || mode == kHealingMode || mode == 214 || InRange(mode, 215, 240) || InRange(mode, 242, 251) ||
           InRange(mode, 253, 284) || mode == kGiveTargetMode || mode == kBankTransferTargetMode;
}

void CompleteTargetMode(int32_t cell, bool forced) {
    const int32_t mode = forced ? kForcedTargetMode : GetTargetMode();
    if (mode == kChopMode || mode == kMineMode) {
        CompleteGathering(cell, mode);
        return;
    }
    if (mode == kTeleportMode || mode == kFireFieldMode) {
        if (IsCell(cell)) SendMapActionAt(cell, mode);
        EndTargetMode();
        return;
    }
    if (mode != kForcedTargetMode && !IsClickTargetMode(mode)) {
        EndTargetMode();
        return;
    }
    const uint16_t creature = IsCell(cell) ? GetVisibleCells().creatureId[static_cast<std::size_t>(cell)] : 0;
    if (creature == 0) {
        CompleteWithoutCreature(mode);
        return;
    }
    CompleteOnCreature(cell, mode, creature);
}
