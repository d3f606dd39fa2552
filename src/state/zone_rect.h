// A rectangle of world cells in the server's music regions and ambient zones.
#pragma once

#include <cstdint>

struct ZoneRect {
    int32_t colA = 0;
    int32_t rowA = 0;
    int32_t colB = 0;
    int32_t rowB = 0;
};

// True when the cell lies between the two corners, bounds included, whichever
// corner is the smaller.
inline bool ZoneRectContains(const ZoneRect& rect, int32_t row, int32_t col) {
    const bool colInside = rect.colA <= rect.colB ? col >= rect.colA && col <= rect.colB
                                                  : col >= rect.colB && col <= rect.colA;
    const bool rowInside = rect.rowA <= rect.rowB ? row >= rect.rowA && row <= rect.rowB
                                                  : row >= rect.rowB && row <= rect.rowA;
    return colInside && rowInside;
}
