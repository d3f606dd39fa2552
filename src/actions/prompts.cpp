#include "actions/prompts.h"

#include "net/requests.h"
#include "net/requests_items.h"
#include "shell/base/feedback.h"
#include "state/pending_prompt.h"

namespace {
PromptSeams g_seams{nw_ThrottleAction, nw_SendGiveItem,    nw_SendGiveGold,        nw_SendTakeItem,      nw_SendWithdraw,
                    nw_SendBuy,        nw_SendLocate,      nw_SendConfirmTransfer, nw_SendAcceptTransfer};

constexpr int32_t kTradeCancelledNotice = 47;
constexpr int32_t kTransferCancelledNotice = 55;

// The notice that tells the player a prompt of this kind was cancelled; 0
// for no notice.
int32_t CancelNotice(int32_t kind) {
    if (kind >= kPromptDrop && kind <= kPromptLocate) return kind;  // notices 1 to 8 follow the kinds
    if (kind == kPromptTrade) return kTradeCancelledNotice;
    if (kind >= kPromptBankTransfer && kind <= kPromptAcceptTransfer) return kTransferCancelledNotice;
    return 0;
}
}  // namespace

PromptSeams& GetPromptSeams() { return g_seams; }

void CancelPrompt() {
    // The server waits for an answer to the two transfer questions.
    const int32_t kind = GetPendingPrompt().kind;
    if (kind == kPromptConfirmTransfer) g_seams.sendConfirmTransfer(0);
    if (kind == kPromptAcceptTransfer) g_seams.sendAcceptTransfer(0);
    const int32_t notice = CancelNotice(kind);
    if (notice != 0) ShowClientNotice(notice);
    ClearPromptSilently();
}
