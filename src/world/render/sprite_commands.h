// Adding pictures to a frame's plan: plainly, through a tint index, or through
// an explicit tint; and the one placement rule of the map layers.
#pragma once

#include <cstdint>
#include <vector>

#include "world/render/frame_plan.h"

// Tint index 0 adds the picture plainly; 1 and above through
// DrawColorizedSprite with the tint and threshold of SpriteTintOf.
void DrawSprite(std::vector<SpriteCommand>& target, SpritePart part, int16_t cell, TextureSheetId sheet,
                const PictureRect& source, int32_t x, int32_t y, bool preserveRed, int32_t tintIndex);
void DrawColorizedSprite(std::vector<SpriteCommand>& target, SpritePart part, int16_t cell, TextureSheetId sheet,
                         const PictureRect& source, int32_t x, int32_t y, bool preserveRed, const TintColour& tint,
                         float skipThreshold);

struct SpritePlace {
    int32_t x = 0;
    int32_t y = 0;
};
// A picture of width w and height h on the cell rectangle (cx, cy, cw, ch):
// centred horizontally (integer halves rounding toward zero) and standing on
// the rectangle's bottom edge.
SpritePlace PlaceOnCell(const PictureRect& cell, int32_t w, int32_t h);
