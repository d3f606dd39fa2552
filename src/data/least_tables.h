// Least form of the tile definitions the station tests read, until the tile
// table provides them.
#pragma once

#include <cstdint>

struct TileDef {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t sheet = 5128;
    uint32_t baseTile = 0;
    uint8_t isObject = 0;
    uint8_t flagB = 0;
    uint8_t surfaceFlag = 0;
    uint8_t water = 0;
    uint8_t anySurface = 0;
    uint8_t isDoor = 0;
    int32_t terrain = 0;
};

// Every id reads as the empty record here: no picture, not water.
const TileDef& GetTileDef(int32_t tileId);
