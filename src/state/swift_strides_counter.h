// The server's Swift Strides counter: while it is not 0 the skill windows show
// it after the Swift Strides row and do not let the player use that row.
// Main thread only.
#pragma once

#include <cstdint>

uint8_t GetSwiftStridesCounter();
void SetSwiftStridesCounter(uint8_t counter);
