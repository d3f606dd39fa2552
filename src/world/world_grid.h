#pragma once
#include <cstdint>
inline constexpr int kWorldSize = 3000;
// Reads "assets/Drevin World"; false (with the error line written) when the
// file cannot be opened.
bool LoadWorldMap();
// Cells outside the map read as tile 0.
uint16_t GetWorldTile(int row, int col);
