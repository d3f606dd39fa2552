#include "actions/prompts.h"

#include "net/requests.h"
#include "net/requests_items.h"
#include "shell/base/feedback.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "state/window_families.h"

namespace {
PromptSeams g_seams{nw_ThrottleAction, nw_SendGiveItem,    nw_SendGiveGold,        nw_SendTakeItem,      nw_SendWithdraw,
                    nw_SendBuy,        nw_SendLocate,      nw_SendConfirmTransfer, nw_SendAcceptTransfer};

bool IsWindowOpen(WindowId id) {
    const WindowFamily& family = GetWindowFamily(id);
    return family.isOpen != nullptr && family.isOpen();
}

bool IsServerQuestion(int32_t kind) { return kind == kPromptConfirmTransfer || kind == kPromptAcceptTransfer; }

// The question is over: its notice, and nothing of it left. A target mode
// that waits beside it (a spell, a whisper) is not the question's.
void DropQuestion() {
    PendingPrompt& prompt = GetPendingPrompt();
    const int32_t notice = PromptCancelNotice(prompt.kind);
    prompt.kind = kPromptNone;
    ForgetPromptRow();
    if (notice != 0) ShowClientNotice(notice);
}
}  // namespace

PromptSeams& GetPromptSeams() { return g_seams; }

bool EndWaitingPrompt() {
    const int32_t kind = GetPendingPrompt().kind;
    // The server waits for an answer to the two transfer questions.
    if (kind == kPromptConfirmTransfer && !g_seams.sendConfirmTransfer(0)) return false;
    if (kind == kPromptAcceptTransfer && !g_seams.sendAcceptTransfer(0)) return false;
    if (kind != kPromptNone) {
        DropQuestion();
    } else if (IsRecipientAwaited()) {
        SetTargetMode(kNoTargetMode);  // with its notice
    }
    return true;
}

void CancelPrompt() {
    if (!EndWaitingPrompt()) {
        // The server's question waits on; only the target mode ends.
        SetTargetMode(kNoTargetMode);
        GetPendingPrompt().text.clear();
        return;
    }
    ClearPromptSilently();
}

bool QuestionServiceHolds(int32_t kind) {
    const bool atBanker = GetPlayerState().proximity.inBank;
    switch (kind) {
        case kPromptDrop: return !atBanker;
        case kPromptDeposit:
        case kPromptWithdraw:
        case kPromptBankTransfer: return atBanker;
        case kPromptBuy: return IsWindowOpen(kShopBuyWindow);
        case kPromptSell: return IsWindowOpen(kShopSellWindow);
        default: return true;
    }
}

void EndQuestionWithoutService() {
    // A give or bank transfer answered (or clicked without a question) waits
    // for its recipient as the question it came from.
    const int32_t kind = IsRecipientAwaited() ? RecipientPromptKind(GetTargetMode()) : GetPendingPrompt().kind;
    if (!QuestionServiceHolds(kind)) EndWaitingPrompt();
}

void EndQuestionOfClosingPage(int32_t kind) {
    if (GetPendingPrompt().kind == kind) EndWaitingPrompt();
}

void DropSessionPrompts() {
    if (IsServerQuestion(GetPendingPrompt().kind)) DropQuestion();
    if (IsRecipientAwaited()) SetTargetMode(kNoTargetMode);  // with its notice
}
