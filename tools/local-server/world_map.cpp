/*
 * Loads the map file into the shared world grid, stamps the town's house into it, and then answers
 * from that grid whether a cell stops a step. LoadServerWorldMap must run before IsBlockedOnTheMap
 * can find any walls.
 */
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

std::filesystem::path WorldMapFolder(const std::string& pinFile) {
    const std::filesystem::path folder = std::filesystem::path(pinFile).parent_path();
    // A bare file name such as "local-server.pin" has an empty parent path, which becomes the
    // working folder.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

bool LoadServerWorldMap(WorldCell start, const std::filesystem::path& folder) {
    InitTileDefTable();
    const std::string path = (folder / kWorldMapPath).string();
    if (!LoadWorldMapFile(path.c_str())) {
        std::cerr << "drevin-local-server: no world map read in '" << folder.string()
                  << "': walls and trees do not block a step" << std::endl;
        return false;
    }
    const WorldCell house = HouseCell(start);
    // With the default start of 1500, 1500 the house is stamped at row 1494, column 1503.
    StampHouse(kStampedHouseKind, uint16_t(house.row), uint16_t(house.col), 0, {});
    return true;
}

bool IsBlockedOnTheMap(WorldCell at) {
    const uint16_t tile = GetWorldTile(at.row, at.col);
    if (tile == 0) return false;
    const TileDef& def = GetTileDef(tile);
    return def.isObject != 0 && def.isDoor == 0;
}
