#include "actions/prompts.h"

#include "net/requests.h"
#include "net/requests_items.h"
#include "shell/game_messages.h"

namespace {
PendingPrompt g_prompt;
int32_t g_targetMode = kNoTargetMode;
int32_t g_selectedSpecialAttack = 0;

PromptSeams g_seams{nw_ThrottleAction, nw_SendGiveItem,    nw_SendGiveGold,        nw_SendTakeItem,      nw_SendWithdraw,
                    nw_SendBuy,        nw_SendLocate,      nw_SendConfirmTransfer, nw_SendAcceptTransfer};

constexpr int32_t kLastPromptKind = kPromptAcceptTransfer;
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

PendingPrompt& GetPendingPrompt() { return g_prompt; }
int32_t GetTargetMode() { return g_targetMode; }
void SetTargetMode(int32_t mode) { g_targetMode = mode; }
int32_t GetSelectedSpecialAttack() { return g_selectedSpecialAttack; }
void SetSelectedSpecialAttack(int32_t id) { g_selectedSpecialAttack = id; }
PromptSeams& GetPromptSeams() { return g_seams; }

bool IsPromptPending() { return g_prompt.kind >= kPromptDrop && g_prompt.kind <= kLastPromptKind; }

void CancelPrompt() {
    // The server waits for an answer to the two transfer questions.
    if (g_prompt.kind == kPromptConfirmTransfer) g_seams.sendConfirmTransfer(0);
    if (g_prompt.kind == kPromptAcceptTransfer) g_seams.sendAcceptTransfer(0);
    const int32_t notice = CancelNotice(g_prompt.kind);
    if (notice != 0) ShowClientNotice(notice);
    ClearPromptSilently();
}

void ClearPromptSilently() {
    g_targetMode = kNoTargetMode;
    g_prompt = PendingPrompt{};
}
