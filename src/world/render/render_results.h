// What a frame of the renderer leaves behind for the rest of the client until
// the next frame: the pickable sprites in drawing order.
//
// The world renderer does not draw the world yet, so the list stays empty and
// a click on the game area picks by screen cell only.
#pragma once

#include <cstdint>
#include <vector>

#include "data/graphics_tables.h"
#include "world/texture_sheets.h"

enum class DrawnSpriteKind : uint8_t { kCreature = 0, kTreeOrRock = 1 };

struct DrawnSprite {
    int32_t cell = 0;
    int32_t worldRow = 0;
    int32_t worldCol = 0;
    int32_t x = 0;  // the drawn sprite, view space
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    PictureRect source;
    TextureSheetId sheet = SHEET_COUNT;
    DrawnSpriteKind kind = DrawnSpriteKind::kCreature;
    int32_t order = 0;  // running number within the frame
};

std::vector<DrawnSprite>& DrawnSpriteList();
