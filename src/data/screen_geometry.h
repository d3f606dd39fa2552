// The 252 screen cells of the world view: where each cell's picture box lies in
// the game area and which map cell, relative to the view origin, it shows. The
// server describes the visible cells in this same order.
#pragma once

#include <cstdint>

#include "data/graphics_tables.h"

inline constexpr int kScreenCellCount = 252;
// The game area the cells lie in: a square of this many pixels a side.
inline constexpr int kGameAreaSize = 512;
// The player's own cell, at offset (13, 13) from the view origin.
inline constexpr int kPlayerScreenCell = 90;

// Clears the rectangles and lays the cells out again.
void InitScreenCellGeometry();

// Cells outside 0 to 251 read as a zero rectangle and offsets (0, 0).
PictureRect ScreenCellRect(int cell);
int16_t ScreenCellRowOffset(int cell);
int16_t ScreenCellColOffset(int cell);

// The screen cell showing the map cell at (rowOffset, colOffset) from the view
// origin, or -1 when no cell shows it.
int FindScreenCell(int rowOffset, int colOffset);
