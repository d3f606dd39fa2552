#pragma once
// The tile definitions: what each tile id of the world grid looks like and
// what kind of ground it is. Filled once at start-up, after the image sheets
// are loaded, and only read afterwards (main thread, no locks).
#include <cstdint>

inline constexpr int kTileDefCount = 2600;  // tile ids 0 to 2599
// Sheet of every tile without a picture of its own.
inline constexpr uint32_t kDefaultTileSheet = 5128;
// Terrain classes run 0 to 19; the minimap colours a cell by its class.
inline constexpr int kTerrainClassCount = 20;

// The surface kind given to DefineTile.
inline constexpr int32_t kSurfaceKindNone = 0;
inline constexpr int32_t kSurfaceKindPlain = 1;  // sets surfaceFlag and anySurface
inline constexpr int32_t kSurfaceKindWater = 2;  // sets water and anySurface
inline constexpr int32_t kSurfaceKindOther = 3;  // sets anySurface only

// The picture under a character standing on any water tile.
inline constexpr int32_t kWaterFigureTile = 961;

struct TileDef {
    // Source rectangle on the sheet; a width of 0 means no picture.
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t sheet = kDefaultTileSheet;  // the sheet file is "<sheet>.png"
    uint32_t baseTile = 0;               // for an object: the floor drawn under it, 0 = none
    uint8_t isObject = 0;                // 1: drawn by the object pass, 0: a ground picture
    uint8_t flagB = 0;                   // carried by the data, read by nothing
    uint8_t surfaceFlag = 0;             // surface kind 1; read by nothing
    uint8_t water = 0;                   // surface kind 2
    uint8_t anySurface = 0;              // surface kind 1, 2 or 3; read by nothing
    uint8_t isDoor = 0;                  // one of the ten doors; read by nothing
    int32_t terrain = 0;                 // terrain class 0 to 19
};

// Builds the whole table: the default record everywhere, then the 925
// definitions, then the door marks. Called once by InitGraphicsTables.
void InitTileDefTable();

// Sets every field of one tile's record. Ids above 2599 taken as unsigned
// (negative ones included) are ignored. The surface flags are cleared first,
// then set by the surface kind; isDoor is left alone.
void DefineTile(int32_t id, int32_t left, int32_t top, int32_t width, int32_t height, int32_t sheet,
                int32_t baseTile, uint8_t isObject, uint8_t flagB, int32_t surfaceKind, int32_t terrain);

// The record of a tile id; for an id above 2599 taken as unsigned, a fixed
// empty record (no picture, not an object, not water). Never fails.
const TileDef& GetTileDef(int32_t id);

// The rocks that can be mined: 386 to 394 and 536 to 544.
bool IsRockTile(int32_t id);
// The trees that can be chopped: 359 to 378 and 1257 to 1271.
bool IsTreeTile(int32_t id);
