#include "actions/prompts.h"

#include "net/requests_items.h"
#include "shell/game_messages.h"

namespace {
PendingPrompt g_prompt;
int32_t g_targetMode = kNoTargetMode;
int32_t g_selectedSpecialAttack = 0;

// The notice that tells the player a prompt of this kind was cancelled; 0
// for no notice.
int32_t CancelNotice(int32_t kind) {
    if (kind >= 1 && kind <= 8) return kind;  // drop, give, take, buy, sell, deposit, withdraw, locate
    if (kind == 9) return 47;                 // trade
    if (kind >= 10 && kind <= 12) return 55;  // the bank transfer prompts
    return 0;
}
}  // namespace

PendingPrompt& GetPendingPrompt() { return g_prompt; }
bool IsPromptPending() { return g_prompt.kind != 0; }
int32_t GetTargetMode() { return g_targetMode; }
void SetTargetMode(int32_t mode) { g_targetMode = mode; }
int32_t GetSelectedSpecialAttack() { return g_selectedSpecialAttack; }
void SetSelectedSpecialAttack(int32_t id) { g_selectedSpecialAttack = id; }

void CancelPrompt() {
    // The server waits for an answer to the two transfer questions.
    if (g_prompt.kind == 11) nw_SendConfirmTransfer(0);
    if (g_prompt.kind == 12) nw_SendAcceptTransfer(0);
    const int32_t notice = CancelNotice(g_prompt.kind);
    if (notice != 0) ShowClientNotice(notice);
    g_targetMode = kNoTargetMode;
    g_prompt = PendingPrompt{};
}
