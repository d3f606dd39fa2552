/*
 * Counts whole milliseconds from a start point captured once, on the first call.
 */
#include "shell/clock.h"
#include <chrono>
uint64_t NowMs() {
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count());
}
