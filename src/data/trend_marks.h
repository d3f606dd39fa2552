#pragma once
// The marks the server's trend codes of the three attributes stand for, as
// the statistics and party windows show them.
#include <cstdint>

// 1 "-", 2 "--", 3 "+", 4 "++"; every other code "" (no trend).
const char* TrendMark(uint8_t code);
