#pragma once
// The world map held whole in memory: 3000 x 3000 tile ids, read once from the
// world map file at start-up and changed afterwards only by building stamps.
#include <cstdint>

#include "data/world_size.h"

// Cell (row, col) is WorldGrid[row * kWorldSize + col]: the first coordinate
// selects a run of 3000 cells. Every cell is 0 until the map is loaded.
extern uint16_t WorldGrid[kWorldCellCount];

// The tile id of a cell; cells outside the map read as tile 0.
inline uint16_t GetWorldTile(int row, int col) { return IsInsideWorld(row, col) ? WorldGrid[row * kWorldSize + col] : 0; }

// Writes one cell; cells outside the map are ignored.
void SetWorldTile(int row, int col, uint16_t tile);
// Every cell back to tile 0.
void ClearWorldTiles();
