// Building stamps: a house's footprint and its listed tiles written into the
// world grid.
#pragma once

#include <cstdint>
#include <vector>

// One listed tile of a building stamp.
struct TileOverride {
    uint16_t tile = 0;
    uint16_t row = 0;
    uint16_t col = 0;
};

// Writes the footprint of building kind 1, 2 or 3 anchored at (row, col) into
// WorldGrid (unless overridesOnly is non-zero), then every listed tile that is
// not 0 and lies inside the map, in list order. A bad kind, row 0, or a
// footprint that would reach past row or column 2999 writes nothing at all.
void StampHouse(uint8_t kind, uint16_t row, uint16_t col, uint8_t overridesOnly,
                std::vector<TileOverride> overrides);
