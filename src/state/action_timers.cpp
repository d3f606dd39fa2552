/*
 * Keeps the single deadline record; a reset assigns in place, so references already handed out
 * stay valid.
 */
#include "state/action_timers.h"

namespace {
ActionTimers g_timers;
}  // namespace

ActionTimers& nw_GetActionTimers() { return g_timers; }
void nw_ResetActionTimers() { g_timers = ActionTimers{}; }
