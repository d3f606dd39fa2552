// Server messages as a real server would write them, for the tests and the
// local development server.
#pragma once

#include <cstdint>

#include "net/network_message.h"

// A world update that puts the player's view origin at (row, col): the
// player stands on (row + 13, col + 13), alone on screen cell 90, knowing
// the whole map, with full health and every list empty.
NetworkMessage SampleWorldUpdate(uint16_t row, uint16_t col);
// The server clock: seconds since 1970.
NetworkMessage SampleServerTime(uint64_t seconds);
