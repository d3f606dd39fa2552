// Least forms of world-presentation services the data tables use until the
// asset registry and the world grid provide them.
#pragma once

#include <cstdint>

struct SheetPixelSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The pixel size of "assets/Graphics/moons.png"; 0 x 0 when it did not load.
SheetPixelSize GetMoonsSheetSize();

// Writes one tile id into the world grid; cells outside the 3000 x 3000 map
// are ignored.
void SetWorldTile(int row, int col, uint16_t tile);
// Empties the grid again (every cell tile 0).
void ClearWorldTiles();
// What GetWorldTile reads until the real grid exists.
uint16_t LeastWorldTile(int row, int col);
