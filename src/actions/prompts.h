#pragma once
// The question waiting in the chat line, target mode and the selected special attack.
#include <cstdint>
#include <string>

inline constexpr int32_t kNoTargetMode = 1000;

struct PendingPrompt {
    int32_t kind = 0;  // PromptKind; 0 = none
    int32_t row = 0;
    int32_t amount = 0;
    std::string text;
};

PendingPrompt& GetPendingPrompt();
// A question waits for its answer in the chat line (its kind is not 0).
bool IsPromptPending();
int32_t GetTargetMode();
void SetTargetMode(int32_t mode);
int32_t GetSelectedSpecialAttack();
void SetSelectedSpecialAttack(int32_t id);
// Shows the cancel notice of a pending prompt, then resets target mode and the prompt.
void CancelPrompt();
