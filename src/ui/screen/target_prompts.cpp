/*
 * Each function sets the target mode, then shows the prompt, and returns without waiting for the
 * player's click.
 */
#include "ui/screen/target_prompts.h"

#include <cstdint>

#include "shell/base/feedback.h"
#include "state/pending_prompt.h"

namespace {
constexpr int32_t kIdentifyTargetMode = 251;
}  // namespace

void StartIdentifyTargeting() {
    SetTargetMode(kIdentifyTargetMode);
    ShowFeedback("Target a creature...", false, false);
}

void StartRepairTargeting() {
    SetTargetMode(kRepairTargetMode);
    ShowFeedback("Target an item in your inventory for repair...", false, false);
}
