#include "world_map.h"

#include <iostream>

#include "data/tile_defs.h"
#include "town.h"
#include "world/house_stamps.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

namespace {
// The footprint the building answer names (loopback's SampleMapChange).
constexpr uint8_t kStampedHouseKind = 1;
}  // namespace

bool LoadServerWorldMap(WorldCell start) {
    InitTileDefTable();
    if (!LoadWorldMap()) {
        std::cerr << "drevin-local-server: no world map read: walls and trees do not block a step" << std::endl;
        return false;
    }
    const WorldCell house = HouseCell(start);
    StampHouse(kStampedHouseKind, uint16_t(house.row), uint16_t(house.col), 0, {});
    return true;
}

bool IsBlockedOnTheMap(WorldCell at) {
    const uint16_t tile = GetWorldTile(at.row, at.col);
    if (tile == 0) return false;
    const TileDef& def = GetTileDef(tile);
    return def.isObject != 0 && def.isDoor == 0;
}
