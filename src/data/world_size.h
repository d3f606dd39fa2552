#pragma once
// The size of the world: 3000 x 3000 cells, rows and columns 0 to 2999.
inline constexpr int kWorldSize = 3000;
inline constexpr int kWorldCellCount = kWorldSize * kWorldSize;

// True when row and column both lie in 0 to 2999.
inline bool IsInsideWorld(int row, int col) { return row >= 0 && row < kWorldSize && col >= 0 && col < kWorldSize; }
