#pragma once
// The two services of the custom trader window: the foreteller's reading of
// a skill and the old rings trader's trade of a pack item, each checked
// against the service where the player stands. Main thread only.
#include <cstdint>

// Sends the foretelling of the skill when the player stands at the
// foreteller with the service's price in gold.
void RequestForetelling(int32_t skillId);
// Sends the trade of the pack row's item for the item type when the player
// stands at the old rings trader and the row is not worn. A row outside
// 1 to 38 does nothing.
void RequestRingTrade(int32_t packRow, int32_t itemType);
