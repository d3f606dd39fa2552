// Milliseconds the server takes off the movement deadline before a step is
// allowed (message 87). Main thread only.
#pragma once

#include <cstdint>

uint64_t GetMoveDelayBonus();
void SetMoveDelayBonus(uint64_t bonusMs);
