/*
 * Stores one bonus in milliseconds, zero until set; setting replaces it.
 */
#include "state/move_delay_bonus.h"

namespace {
uint64_t g_moveDelayBonus = 0;
}

uint64_t GetMoveDelayBonus() { return g_moveDelayBonus; }
void SetMoveDelayBonus(uint64_t bonusMs) { g_moveDelayBonus = bonusMs; }
