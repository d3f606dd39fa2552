// What the name and revision caches ask the server. Main thread only; each
// returns true when its request was handed on.
#pragma once

#include <cstdint>

// The name of a player the object-name cache does not hold yet. No gate.
bool nw_SendNameQuery(uint16_t creatureId);
// A building id 0 to 149 whose revision changed; through the request
// throttle, so of several in the same 10 ms only the first goes out; a
// refusal shows nothing.
bool nw_SendIdRevisionQuery(int32_t buildingId);
