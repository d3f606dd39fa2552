// One frame of the game area.
//
// The world renderer is not built yet: a frame draws nothing over the cleared
// game area, so it stays in its ground colour.
#pragma once

#include <cstdint>

namespace sf {
class RenderTexture;
}

// Draws a frame into target, whose view shows (offsetX + 24, offsetY + 24,
// 512, 512) of view space.
void RenderWorld(sf::RenderTexture& target, int32_t offsetX, int32_t offsetY);
