#include "actions/prompts.h"
namespace {
PendingPrompt g_prompt;
int32_t g_targetMode = kNoTargetMode;
int32_t g_selectedSpecialAttack = 0;
}  // namespace
PendingPrompt& GetPendingPrompt() { return g_prompt; }
int32_t GetTargetMode() { return g_targetMode; }
void SetTargetMode(int32_t mode) { g_targetMode = mode; }
int32_t GetSelectedSpecialAttack() { return g_selectedSpecialAttack; }
void SetSelectedSpecialAttack(int32_t id) { g_selectedSpecialAttack = id; }
void CancelPrompt() {
    g_targetMode = kNoTargetMode;
    g_prompt = PendingPrompt{};
}
