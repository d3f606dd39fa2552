/*
 * Keeps world tiles in a map that holds only non-zero ones, so a missing cell reads as 0. Reads
 * need no range check: cells off the map are never stored.
 */
#include "world/least_tables.h"

#include <map>
#include <utility>

#include "world/world_grid.h"

namespace {
// Sparse: the least form only ever holds the few tiles a caller wrote.
std::map<std::pair<int, int>, uint16_t>& Tiles() {
    static auto* tiles = new std::map<std::pair<int, int>, uint16_t>();  // never destroyed
    return *tiles;
}

bool OnMap(int row, int col) { return row >= 0 && row < kWorldSize && col >= 0 && col < kWorldSize; }
}  // namespace

SheetPixelSize GetMoonsSheetSize() { return SheetPixelSize{}; }

void SetWorldTile(int row, int col, uint16_t tile) {
    if (!OnMap(row, col)) return;
    // Writing 0 removes the entry instead of storing it, and does nothing when the cell has none.
    if (tile == 0) {
        Tiles().erase({row, col});
    } else {
        Tiles()[{row, col}] = tile;
    }
}

void ClearWorldTiles() { Tiles().clear(); }

uint16_t LeastWorldTile(int row, int col) {
    const auto it = Tiles().find({row, col});
    return it == Tiles().end() ? 0 : it->second;
}
