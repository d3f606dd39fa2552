// The picture each pile shows on the ground: always one the client draws.
// Gold and logs lie under the pictures the stand-in sheet paints as what
// they are (tools/dev_world_ground.h, with the corpse's); every other item
// under an ordinary item picture of the client's table, the same for the
// same item.
#pragma once

#include <cstdint>

#include "tools/dev_world_ground.h"

// Gold as item 0.
uint16_t GroundCodeOf(uint16_t itemId);
