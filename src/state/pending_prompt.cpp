#include "state/pending_prompt.h"

namespace {
PendingPrompt g_prompt;
int32_t g_targetMode = kNoTargetMode;
int32_t g_selectedSpecialAttack = 0;

constexpr int32_t kLastPromptKind = kPromptAcceptTransfer;
}  // namespace

PendingPrompt& GetPendingPrompt() { return g_prompt; }
int32_t GetTargetMode() { return g_targetMode; }
void SetTargetMode(int32_t mode) { g_targetMode = mode; }
int32_t GetSelectedSpecialAttack() { return g_selectedSpecialAttack; }
void SetSelectedSpecialAttack(int32_t id) { g_selectedSpecialAttack = id; }

bool IsPromptPending() { return g_prompt.kind >= kPromptDrop && g_prompt.kind <= kLastPromptKind; }

void ClearPromptSilently() {
    g_targetMode = kNoTargetMode;
    g_prompt = PendingPrompt{};
}

void EndTargetMode() {
    g_targetMode = kNoTargetMode;
    g_prompt.text.clear();
    if (IsPromptPending()) return;
    g_prompt.row = 0;
    g_prompt.amount = 0;
}
