// The colorize pass of one sprite: through the colorize shader when it is
// ready, else recoloured on the processor. The processor's pictures are kept
// per sheet, rectangle and tint, so a sprite is recoloured once and not on
// every frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/tint_tables.h"
#include "world/render/frame_plan.h"

namespace sf {
class Image;
class RenderTarget;
class RenderStates;
}  // namespace sf

// Recolours every pixel with alpha 1 or more whose luma is below the
// threshold to luma x tint; with preserveRed, pixels whose red exceeds both
// green and blue by more than 20 keep their colour.
void ColorizeImage(sf::Image& image, const TintColour& tint, float skipThreshold, bool preserveRed);

// The colorize shader's uniforms as last given within one submission of a
// plan's list, so that a run of sprites with the same tint, threshold or red
// rule sets each once. A new submission starts with a fresh record.
struct ColorizeUniforms {
    bool given = false;
    SpriteTint tint;
    bool preserveRed = false;
};

// Draws one tinted command of a plan.
void DrawColorizedCommand(sf::RenderTarget& target, const SpriteCommand& command, const sf::RenderStates& states,
                          ColorizeUniforms& uniforms);

// Draws one tinted command's picture at (x, y) of target, replacing what is
// there (its alpha too), as DrawColorizedCommand would tint it.
void CopyColorizedPicture(sf::RenderTarget& target, const SpriteCommand& command, int32_t x, int32_t y);

// The processor pictures held; emptied when it would pass its limit and by
// ClearColorizeCache (the sheets were released or loaded again).
std::size_t ColorizeCacheSize();
void ClearColorizeCache();
