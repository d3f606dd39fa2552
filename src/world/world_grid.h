#pragma once
// The world map held whole in memory: 3000 x 3000 tile ids, read once from the
// world map file at start-up and changed afterwards only by building stamps.
#include <cstdint>
#include <vector>

inline constexpr int kWorldSize = 3000;
inline constexpr int kWorldCellCount = kWorldSize * kWorldSize;

// Cell (row, col) is WorldGrid[row * kWorldSize + col]: the first coordinate
// selects a run of 3000 cells. Every cell is 0 until the map is loaded.
extern uint16_t WorldGrid[kWorldCellCount];

// True when row and column both lie in 0 to 2999.
inline bool IsInsideWorld(int row, int col) { return row >= 0 && row < kWorldSize && col >= 0 && col < kWorldSize; }

// The tile id of a cell; cells outside the map read as tile 0.
inline uint16_t GetWorldTile(int row, int col) { return IsInsideWorld(row, col) ? WorldGrid[row * kWorldSize + col] : 0; }

// Writes one cell; cells outside the map are ignored.
void SetWorldTile(int row, int col, uint16_t tile);
// Every cell back to tile 0.
void ClearWorldTiles();

inline constexpr char kWorldMapPath[] = "assets/Drevin World";

// Reads "assets/Drevin World" (raw big-endian u16 tile ids, row 0 first) into
// WorldGrid. False, with "Failed to open 'assets/Drevin World'" written to
// stderr, when the file cannot be opened or holds fewer than 18,000,000 bytes;
// start-up then ends. Bytes past the grid are ignored.
bool LoadWorldMap();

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
