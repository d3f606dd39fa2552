/*
 * Lets an action through once the cooldown has passed; a refusal shows feedback and does not
 * extend the wait.
 */
#include "net/least_tables.h"

#include "shell/clock.h"
#include "shell/feedback.h"

namespace {
uint64_t g_nextAction = 0;
constexpr uint64_t kActionCooldownMs = 250;
}  // namespace

bool nw_ThrottleAction() {
    const uint64_t now = NowMs();
    // After a pass at 1000, 1250 is still refused and 1251 passes.
    if (now > g_nextAction) {
        g_nextAction = now + kActionCooldownMs;
        return true;
    }
    ShowFeedback("You must wait to perform another action.", false, false);
    return false;
}
