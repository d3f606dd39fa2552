#include "actions/target_mode.h"

#include "actions/prompts.h"

bool IsClickTargetMode(int32_t mode) {
    return mode == 2 || mode == 9 || mode == 214 || (mode >= 215 && mode <= 240) || (mode >= 242 && mode <= 251) ||
           (mode >= 253 && mode <= 284) || mode == kGiveTargetMode || mode == kBankTransferTargetMode;
}

void CompleteTargetMode(int32_t, bool forced) {
    if (forced) return;  // the forced request leaves a pending mode as it is
    SetTargetMode(kNoTargetMode);
    GetPendingPrompt().text.clear();
}
