// Least forms of the game calendar's server clock, which the connection
// timers drive; the calendar replaces them.
#pragma once

#include <cstdint>

uint64_t GetServerTime();   // seconds since 1970 on the server clock, 0 unknown
void AdvanceServerTime();
void MarkTimeRequest();
bool IsTimeRequestDue();
