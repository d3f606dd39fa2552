#include "world/house_stamps.h"

#include <cstddef>

#include "world/world_grid.h"

namespace {

constexpr int16_t K = -1;  // cell left as it was
#include "world/house_stamp_patterns.inc"

struct Footprint {
    const int16_t* cells;  // rows x cols, row major
    int rows;
    int cols;
    int firstRowOffset;  // where the pattern's first row lies relative to the anchor
};

// The pattern's size comes from the table itself.
template <std::size_t Rows, std::size_t Cols>
Footprint FootprintFrom(const int16_t (&cells)[Rows][Cols], int firstRowOffset) {
    return {&cells[0][0], int(Rows), int(Cols), firstRowOffset};
}

// Returns false for a kind that has no footprint.
bool FootprintOf(uint8_t kind, Footprint& out) {
    switch (kind) {
        case 1: out = FootprintFrom(kHouseKind1, -1); return true;
        case 2: out = FootprintFrom(kHouseKind2, 0); return true;
        case 3: out = FootprintFrom(kHouseKind3, -1); return true;
        default: return false;
    }
}

}  // namespace

void StampHouse(uint8_t kind, uint16_t row, uint16_t col, uint8_t overridesOnly,
                std::vector<TileOverride> overrides) {
    Footprint fp;
    if (!FootprintOf(kind, fp)) return;
    // Row 0 is refused for every kind (kinds 1 and 3 write row - 1); the
    // footprint's last row and column must lie inside the map.
    const int firstRow = int(row) + fp.firstRowOffset;
    const int lastRow = firstRow + fp.rows - 1;
    const int lastCol = int(col) + fp.cols - 1;
    if (row < 1 || firstRow < 0 || lastRow > kWorldSize - 1 || lastCol > kWorldSize - 1) return;

    if (!overridesOnly) {
        for (int r = 0; r < fp.rows; ++r) {
            uint16_t* out = WorldGrid + (firstRow + r) * kWorldSize + col;
            const int16_t* in = fp.cells + r * fp.cols;
            for (int c = 0; c < fp.cols; ++c)
                if (in[c] != K) out[c] = uint16_t(in[c]);
        }
    }
    // Listed tiles win over the pattern; a later entry for the same cell wins.
    // A cell outside the map is skipped.
    for (const TileOverride& o : overrides)
        if (o.tile != 0) SetWorldTile(o.row, o.col, o.tile);
    // The list was taken over by the call and is released here.
}
