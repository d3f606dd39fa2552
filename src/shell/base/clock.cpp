#include "shell/base/clock.h"

#include <chrono>

uint64_t NowMs() {
    // A function-local static is initialised once even when two threads make
    // the first call together.
    static const auto origin = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::steady_clock::now() - origin;
    // Nanoseconds divided by 1,000,000, rounded toward zero.
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000);
}
