/*
 * Keeps one record per tile id in a single array that starts out with default records.
 * InitTileDefTable resets it, sends every definition row through DefineTile and then marks the
 * doors. Readers get references into that array, so a later DefineTile shows through a reference
 * already held.
 */
#include "data/tile_defs.h"

#include <array>
#include <cstddef>

namespace {
// What every id holds before the definitions are applied: an object without
// a picture.
constexpr TileDef kDefaultTile = [] {
    TileDef def;
    def.isObject = 1;
    def.flagB = 1;
    return def;
}();

// What an id beyond the table reads as: nothing drawn, not water.
constexpr TileDef kEmptyTile{};

// The member order is the column order of the included rows and matches the parameters of
// DefineTile.
struct TileDefinitionRow {
    int32_t id;
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t sheet;
    int32_t baseTile;
    uint8_t isObject;
    uint8_t flagB;
    int32_t surfaceKind;
    int32_t terrain;
};

constexpr TileDefinitionRow kDefinitions[] = {
#include "data/tile_defs_content.inc"
};

constexpr int32_t kDoorTiles[] = {629, 633, 693, 694, 713, 782, 810, 823, 1085, 1088};

// Holds the default record from the start, so that a read before the table is
// built still sees "no picture".
std::array<TileDef, kTileDefCount> g_tiles = [] {
    std::array<TileDef, kTileDefCount> tiles;
    tiles.fill(kDefaultTile);
    return tiles;
}();

// A negative id turns into a huge unsigned value, -1 into 4294967295, so one comparison covers
// both ends.
bool InTable(int32_t id) { return static_cast<uint32_t>(id) < static_cast<uint32_t>(kTileDefCount); }

bool InRange(int32_t id, uint32_t first, uint32_t last) {
    uint32_t value = static_cast<uint32_t>(id);
    return value >= first && value <= last;
}
}  // namespace

void DefineTile(int32_t id, int32_t left, int32_t top, int32_t width, int32_t height, int32_t sheet,
                int32_t baseTile, uint8_t isObject, uint8_t flagB, int32_t surfaceKind, int32_t terrain) {
    if (!InTable(id)) return;
    TileDef& def = g_tiles[static_cast<size_t>(id)];
    def.left = left;
    def.top = top;
    def.width = width;
    def.height = height;
    def.sheet = static_cast<uint32_t>(sheet);
    def.baseTile = static_cast<uint32_t>(baseTile);
    def.isObject = isObject;
    def.flagB = flagB;
    // Without this clearing, a tile changed from water to plain ground would still count as water.
    def.surfaceFlag = 0;
    def.water = 0;
    def.anySurface = 0;
    switch (surfaceKind) {
        case kSurfaceKindPlain:
            def.surfaceFlag = 1;
            def.anySurface = 1;
            break;
        case kSurfaceKindWater:
            def.water = 1;
            def.anySurface = 1;
            break;
        case kSurfaceKindOther:
            def.anySurface = 1;
            break;
        // Kind 0 and unknown kinds leave all three flags at 0.
        default:
            break;
    }
    def.terrain = terrain;
}

void InitTileDefTable() {
    // The refill also takes away old door marks, which DefineTile would keep.
    g_tiles.fill(kDefaultTile);
    for (const TileDefinitionRow& row : kDefinitions) {
        DefineTile(row.id, row.left, row.top, row.width, row.height, row.sheet, row.baseTile, row.isObject,
                   row.flagB, row.surfaceKind, row.terrain);
    }
    // The marks must follow the fill, which would wipe them. The ids are not checked, so each must
    // be below kTileDefCount.
    for (int32_t door : kDoorTiles) g_tiles[static_cast<size_t>(door)].isDoor = 1;
}

const TileDef& GetTileDef(int32_t id) { return InTable(id) ? g_tiles[static_cast<size_t>(id)] : kEmptyTile; }

// Both ends of a range count: 394 is a rock, 395 is not.
bool IsRockTile(int32_t id) { return InRange(id, 386, 394) || InRange(id, 536, 544); }

bool IsTreeTile(int32_t id) { return InRange(id, 359, 378) || InRange(id, 1257, 1271); }
