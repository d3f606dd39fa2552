#pragma once
// The deadlines of walking, shared by the mouse and held-key walking of the
// world view and by the keypad steps. Main thread only.
#include <cstdint>

inline constexpr uint64_t kStepRepeatMs = 50;
// After the press, the first repeat waits this long (path walking longer).
inline constexpr uint64_t kHoldRepeatDelayMs = 150;
inline constexpr uint64_t kHoldPathRepeatDelayMs = 350;

// NowMs deadlines before which walking offers no further step or turn (the
// keypad shares it) and no further path request; 0 = no wait.
struct WalkRepeatTimers {
    uint64_t nextStepMs = 0;
    uint64_t nextPathMs = 0;
};
WalkRepeatTimers& GetWalkRepeatTimers();
