// The sheets that the renderer draws two tables' pictures from,
// where the table records name no sheet of their own (ground items) or name a
// number that the renderer resolves (tile definitions).
#pragma once

#include <cstdint>

#include "world/texture_sheets.h"

// The minimap colour of a terrain class 0 to 19 as 0xRRGGBB, opaque; any
// other class has the colour of class 0. TerrainColour reads a cell's class
// through GetTileDef and colours it with this.
uint32_t TerrainClassColour(int32_t terrainClass);

// The sheet TileSheetTexture takes for a tile's sheet number: 5000, 5148,
// 5150, 5173, 5217, 5221, 5235 and 5552 are their own sheets, every other
// number is the 5128 sheet. In the region that swaps tile sheets, 5148 and
// 5221 are read from the 5224 sheet instead.
TextureSheetId TileSheetFor(int32_t sheetNumber, bool inSwapRegion);

// The sheet a ground item code's picture lies on: 5182, except codes 236
// (8082), 237 (8084) and 241 to 248 (8094 to 8101).
TextureSheetId GroundItemSheet(int code);

// The sheet whose file stem is the decimal number ("5150" for 5150); false
// for a number that names no sheet.
bool SheetOfNumber(uint32_t number, TextureSheetId& sheet);
