// Drawing one running effect into the frame plan's effect shapes: the slot is
// started or kept and advanced first (world/effects.h), then drawn by type as
// a sprite-sheet animation, glow pulses, a ring, lightning bolts, spark
// fountains, a particle swarm (effect_swarm.h) or a flame (effect_flame.h).
// Main thread only, while the renderer builds its frame.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstdint>
#include <vector>

#include "world/effects.h"
#include "world/render/effect_shapes.h"

// Draws the request's slot; returns the shapes it added (none when the slot
// is not running or its type draws nothing).
EffectShapeRange DrawEffect(EffectShapes& out, const EffectDrawRequest& request);

// An effect picture: its sheet and the number of frames the sheet's strip
// really has (the smaller of the picture table's count and the strip's).
struct SpriteSheetEffect {
    TextureSheetId sheet = SHEET_COUNT;  // SHEET_COUNT: no sheet
    int32_t frameCount = 0;
};
SpriteSheetEffect GetSpriteSheetEffect(int32_t pictureId);

// One frame of an effect picture centred on (x, y), tinted and additive:
// the frame index is kept inside the first min(frame count, limit) frames.
void DrawEffectFrame(EffectShapes& out, int16_t slot, int32_t pictureId, int32_t limit, int32_t frameIndex, int32_t x,
                     int32_t y, sf::Color colour, int32_t opacityPercent);

// A jagged bolt from (x1, y1) to (x2, y2), its bends drawn from the sequence
// state `seed`: a soft glow, a coloured core `width` wide and a bright centre.
void DrawBoltSegment(EffectShapes& out, int16_t slot, float x1, float y1, float x2, float y2, sf::Color colour,
                     int32_t width, bool glow, uint32_t& seed);

// A filled circle of 30 rim points as a triangle fan (centre first), drawn
// with normal alpha blending.
void AddFilledCircle(EffectShapes& out, EffectPiece piece, int16_t slot, float cx, float cy, float radius,
                     sf::Color colour);
