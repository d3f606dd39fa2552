#pragma once
// The requests of the custom traders' counter: the foreteller's reading of
// one skill and the old rings trader's exchange of a broken ring. Each checks
// that the player stands at the right trader first and says what is missing.
// Main thread only.
#include <cstdint>

// At the foreteller with at least the service price in gold: the foretelling
// of the skill is asked for (through the action cooldown).
void RequestForetelling(int32_t skill);
// At the old rings trader with a ring that is not worn: the exchange of the
// pack slot's item type is asked for (through the action cooldown).
void RequestRingTrade(int32_t slot, int32_t itemType);
