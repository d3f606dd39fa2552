/*
 * Makes a render texture and draws into it once inside a single context shared by all calls.
 */
#include "platform/lasting_render_texture.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Window/Context.hpp>

#include "platform/kept_for_life.h"

std::unique_ptr<sf::RenderTexture> MakeLastingRenderTexture(unsigned width, unsigned height, const sf::Color& clear) {
    static sf::Context& own = KeptForLife<sf::Context>();
    own.setActive(true);
    auto texture = std::make_unique<sf::RenderTexture>();
    if (texture->create(width, height)) {
        // This first drawing has to happen while the shared context is still active.
        texture->clear(clear);
        texture->display();
    } else {
        texture.reset();
    }
    own.setActive(false);
    return texture;
}
