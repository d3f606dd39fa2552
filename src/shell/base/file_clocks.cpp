/*
 * Takes both time readings through a table of two function pointers, so a swapped entry also
 * changes the formatted time.
 */
#include "shell/base/file_clocks.h"

#include <chrono>

namespace {
int64_t SystemSteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::tm SystemLocalTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

FileClockSeams g_seams = {SystemSteadyNowNs, SystemLocalTimeNow};
}  // namespace

int64_t SteadyNowNs() { return g_seams.steadyNowNs(); }

std::tm LocalTimeNow() { return g_seams.localTimeNow(); }

std::string FormatLocalTimeNow(const char* format) {
    std::tm local = LocalTimeNow();
    char buffer[64];
    // The result has room for 63 characters and the final zero; strftime returns 0 for a longer
    // one, which yields an empty string.
    size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}

FileClockSeams& GetFileClockSeams() { return g_seams; }
