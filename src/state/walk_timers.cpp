/*
 * Holds the one set of walking deadlines, both 0 at start, shared by reference.
 */
#include "state/walk_timers.h"

namespace {
WalkRepeatTimers g_timers;
}  // namespace

WalkRepeatTimers& GetWalkRepeatTimers() { return g_timers; }
