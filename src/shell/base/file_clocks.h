#pragma once
// The two clocks of the settings autosave and the chat-log files: a steady
// clock in nanoseconds for the waits, and the local calendar time for stamps
// and file names.
#include <cstdint>
#include <ctime>
#include <string>

int64_t SteadyNowNs();
std::tm LocalTimeNow();
// The local time now through strftime, e.g. "%Y-%m-%d %H:%M:%S".
std::string FormatLocalTimeNow(const char* format);

// Where the two readings come from: the system's steady clock and its local
// time by default; tests swap entries through SeamGuard.
struct FileClockSeams {
    int64_t (*steadyNowNs)();
    std::tm (*localTimeNow)();
};
FileClockSeams& GetFileClockSeams();
