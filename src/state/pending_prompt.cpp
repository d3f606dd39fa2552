/*
 * Keeps the pending question, the target mode and the selected attack in three globals that
 * callers change through these functions. A give or transfer waits for its recipient when the mode
 * is set and no kind is pending, so every change of mode has to look at both.
 */
#include "state/pending_prompt.h"

#include "shell/base/feedback.h"

namespace {
PendingPrompt g_prompt;
int32_t g_targetMode = kNoTargetMode;
int32_t g_selectedSpecialAttack = 0;

constexpr int32_t kLastPromptKind = kPromptAcceptTransfer;
constexpr int32_t kTradeCancelledNotice = 47;
constexpr int32_t kTransferCancelledNotice = 55;

// A give or transfer that waited for its recipient is over unsent: the
// player is told, and nothing of it is left for a later click.
void DropAwaitedRecipient() {
    if (!IsRecipientAwaited()) return;
    // Mode 1003 maps to kind 2 and so to notice 2; mode 1004 maps to kind 10 and notice 55.
    ShowClientNotice(PromptCancelNotice(RecipientPromptKind(g_targetMode)));
    ForgetPromptRow();
}
}  // namespace

PendingPrompt& GetPendingPrompt() { return g_prompt; }
int32_t GetTargetMode() { return g_targetMode; }

void SetTargetMode(int32_t mode) {
    // The check reads the old mode, so it must run before the assignment. Setting 1003 over 1003
    // keeps the waiting give.
    if (mode != g_targetMode) DropAwaitedRecipient();
    g_targetMode = mode;
}

int32_t GetSelectedSpecialAttack() { return g_selectedSpecialAttack; }
void SetSelectedSpecialAttack(int32_t id) { g_selectedSpecialAttack = id; }

bool IsPromptPending() { return g_prompt.kind >= kPromptDrop && g_prompt.kind <= kLastPromptKind; }

bool IsRecipientAwaited() {
    return (g_targetMode == kGiveTargetMode || g_targetMode == kBankTransferTargetMode) && g_prompt.kind == kPromptNone;
}

int32_t RecipientPromptKind(int32_t mode) {
    if (mode == kGiveTargetMode) return kPromptGive;
    if (mode == kBankTransferTargetMode) return kPromptBankTransfer;
    return kPromptNone;
}

int32_t PromptCancelNotice(int32_t kind) {
    if (kind >= kPromptDrop && kind <= kPromptLocate) return kind;  // notices 1 to 8 follow the kinds
    if (kind == kPromptTrade) return kTradeCancelledNotice;
    if (kind >= kPromptBankTransfer && kind <= kPromptAcceptTransfer) return kTransferCancelledNotice;
    return 0;
}

void ClearPromptSilently() {
    // Written directly, because SetTargetMode would show the cancel notice.
    g_targetMode = kNoTargetMode;
    g_prompt = PendingPrompt{};
}

void EndTargetMode() {
    SetTargetMode(kNoTargetMode);
    g_prompt.text.clear();
    if (!IsPromptPending()) ForgetPromptRow();
}

void ForgetPromptRow() {
    g_prompt.row = 0;
    g_prompt.amount = 0;
    g_prompt.itemId = 0;
    g_prompt.price = 0;
}
