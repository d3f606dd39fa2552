// Who moves: the player by steps and walk-to requests (a walk-to takes one
// step per tick towards its cell), and the beings that wander, a step now and
// then within a few cells of their home, facing the way they go and drawn in
// mid-step. Nothing else moves the player. Nobody steps into what blocks on
// the map or onto a cell someone stands on: a refused step of the player
// gets no answer, as the client moves its figure only when a world update
// says so. A walk-to goes around what stands in its way where a step aside
// still brings it nearer, and waits a few steps' time for a way taken to
// clear before it ends. The wanderers leave free the cells where the
// keepers' services reach.
#pragma once

#include <cstdint>

#include "dev_world.h"
#include "net/network_message.h"

// A step request (action codes 1 to 8): the player one cell on; false, the
// player unmoved, when the step is refused.
bool StepPlayer(DevWorld& world, int code);
// A walk-to request: the player heads for the cell.
void WalkPlayerTo(DevWorld& world, WorldCell to);
// Steps due by now; true when something in view changed.
bool AdvanceMovement(DevWorld& world, int64_t nowMs);
