/*
 * Answers from a replacement clock while one is set, and from the system otherwise. Formatting
 * goes through LocalTimeNow, so a replaced calendar time shows in formatted text too.
 */
#include "shell/logs/file_clocks.h"

#include <chrono>
#include <utility>

namespace {
std::function<int64_t()> g_steadySource;
std::function<std::tm()> g_localTimeSource;
}  // namespace

int64_t SteadyNowNs() {
    if (g_steadySource) return g_steadySource();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::tm LocalTimeNow() {
    if (g_localTimeSource) return g_localTimeSource();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string FormatLocalTimeNow(const char* format) {
    std::tm local = LocalTimeNow();
    char buffer[64];
    // strftime returns 0 when the text and its terminator don't fit the 64 bytes, so a longer
    // result comes back as an empty string.
    size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}

void SetSteadyClockForTesting(std::function<int64_t()> source) { g_steadySource = std::move(source); }
void SetLocalTimeForTesting(std::function<std::tm()> source) { g_localTimeSource = std::move(source); }
