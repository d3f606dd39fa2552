// The cast of the development world and where it stands: the town's
// shop keeper, banker, old rings trader and foreteller, a guard, the other
// character Mira, beasts that wander the meadow, a few things on the ground,
// and the house the map changes stamp. All placed around the start cell.
#pragma once

#include "dev_world.h"

// The player's first cell when no other is given: the map's middle, between
// the two houses of the stand-in map.
inline constexpr WorldCell kTownStart{1500, 1500};

// Fills the world around the start cell.
void PopulateTown(DevWorld& world, WorldCell start);
// The creature id of the character the server plays beside the player.
inline constexpr uint16_t kMiraId = 2;
// Where the house of the building-revision answer stands: always the same
// cell, so that the stamp the client repeats at each login lands on itself,
// and from the default start the cell where the stand-in world map has the
// same house east of the start, so that its walls are not drawn twice.
WorldCell HouseCell(WorldCell start);
inline constexpr uint8_t kHouseBuildingId = 3;
