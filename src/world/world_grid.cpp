#include "world/world_grid.h"

// Zero-initialised static storage: 18,000,000 bytes for the whole process.
uint16_t WorldGrid[kWorldCellCount];

void SetWorldTile(int row, int col, uint16_t tile) {
    if (IsInsideWorld(row, col)) WorldGrid[row * kWorldSize + col] = tile;
}

void ClearWorldTiles() {
    for (uint16_t& cell : WorldGrid) cell = 0;
}
