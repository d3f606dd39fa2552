#pragma once
// The two clocks of the settings autosave and the chat-log files: a steady
// clock in nanoseconds for the waits, and the local calendar time for stamps
// and file names. Tests put their own in place.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

int64_t SteadyNowNs();
std::tm LocalTimeNow();
// The local time now through strftime, e.g. "%Y-%m-%d %H:%M:%S".
std::string FormatLocalTimeNow(const char* format);

// An empty function puts the real clock back.
void SetSteadyClockForTesting(std::function<int64_t()> source);
void SetLocalTimeForTesting(std::function<std::tm()> source);
