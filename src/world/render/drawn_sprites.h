#pragma once
// The pickable sprites of the last frame drawn, in drawing order: the
// creatures, trees and rocks that a click on the game area may pick pixel
// by pixel. The renderer empties the list at the start of each frame and
// adds each such sprite as it draws it.
//
// The world renderer does not fill it yet: the list stays empty, so a click
// picks by screen cell only.
#include <cstdint>
#include <vector>

#include "platform/rect.h"

namespace sf {
class Texture;
}

inline constexpr uint8_t kDrawnCreature = 0;
inline constexpr uint8_t kDrawnTreeOrRock = 1;

struct DrawnSprite {
    int32_t cell = -1;  // screen cell 0 to 251
    int32_t worldRow = 0;
    int32_t worldCol = 0;
    // Where the sprite was drawn, in the game area's view space.
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    PixelRect source;  // on its sheet
    const sf::Texture* texture = nullptr;
    uint8_t kind = kDrawnCreature;
    int32_t order = 0;  // running number within the frame
};

std::vector<DrawnSprite>& GetDrawnSpriteList();
