/*
 * Draws part or all of a texture as one sprite on a render target. The untinted and the
 * whole-texture calls both end in the overload that takes a tint, which alone checks for an empty
 * texture or rectangle, so its result is theirs too.
 */
#include "platform/sprite_draw.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

bool DrawTextureRect(sf::RenderTarget& target, const sf::Texture& texture, const PixelRect& source,
                     const SpriteDraw& where) {
    // The sprite's colour multiplies each texel, so white leaves the texture's own colours
    // unchanged.
    return DrawTextureRect(target, texture, source, where, sf::Color::White);
}

bool DrawTextureRect(sf::RenderTarget& target, const sf::Texture& texture, const PixelRect& source,
                     const SpriteDraw& where, const sf::Color& tint) {
    const sf::Vector2u size = texture.getSize();
    if (size.x == 0 || size.y == 0 || IsEmptyRect(source)) return false;
    sf::Sprite sprite(texture, sf::IntRect(source.left, source.top, source.width, source.height));
    sprite.setPosition(where.x, where.y);
    sprite.setScale(where.scaleX, where.scaleY);
    sprite.setColor(tint);
    target.draw(sprite);
    return true;
}

bool DrawWholeTexture(sf::RenderTarget& target, const sf::Texture& texture, const SpriteDraw& where) {
    // An empty texture yields a 0 x 0 rectangle here, which the call below turns down.
    const sf::Vector2u size = texture.getSize();
    return DrawTextureRect(target, texture,
                           PixelRect{0, 0, static_cast<int32_t>(size.x), static_cast<int32_t>(size.y)}, where);
}
