// The development town's keepers as the tests meet them: each with the
// creature id and the name the server gives it, standing put where the
// start shows it, rows and columns on from the player's cell.
#pragma once

#include <cstdint>

struct TownKeeper {
    uint16_t creatureId;
    int dRow, dCol;
    const char* name;
};
inline constexpr TownKeeper kTownKeepers[] = {{300, -3, -2, "Shop Keeper"},
                                              {301, -3, 2, "Banker"},
                                              {302, 3, 2, "Old Rings Trader"},
                                              {303, 3, -2, "Foreteller"}};
