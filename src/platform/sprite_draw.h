#pragma once
// The one guarded way to draw a rectangle of a texture. The window library
// paints a sprite of an empty texture as a white box; an empty texture (a
// sheet that did not load) or a zero rectangle must show nothing.
#include "platform/rect.h"

namespace sf {
class RenderTarget;
class Texture;
class Color;
}  // namespace sf

struct SpriteDraw {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
};

// Draws the source rectangle of the texture with its top-left corner at
// (x, y); false (and nothing drawn) for an empty texture or rectangle.
bool DrawTextureRect(sf::RenderTarget& target, const sf::Texture& texture, const PixelRect& source,
                     const SpriteDraw& where);
bool DrawTextureRect(sf::RenderTarget& target, const sf::Texture& texture, const PixelRect& source,
                     const SpriteDraw& where, const sf::Color& tint);

// The whole texture at (x, y).
bool DrawWholeTexture(sf::RenderTarget& target, const sf::Texture& texture, const SpriteDraw& where);
