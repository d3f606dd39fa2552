#include "world/render/frame_submit.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>

#include "platform/kept_for_life.h"
#include "world/render/colorize.h"

namespace {
sf::BlendMode BlendOf(SpriteBlend blend) { return blend == SpriteBlend::kAdditive ? sf::BlendAdd : sf::BlendAlpha; }

bool Batches(const SpriteCommand& c) { return !c.tinted && c.part != SpritePart::kEffect; }

// The run's quads, kept between frames.
std::vector<sf::Vertex>& RunVertices() {
    static auto& vertices = KeptForLife<std::vector<sf::Vertex>>();
    return vertices;
}

void AppendQuad(std::vector<sf::Vertex>& out, const SpriteCommand& c) {
    const float x0 = static_cast<float>(c.x), y0 = static_cast<float>(c.y);
    const float x1 = x0 + static_cast<float>(c.source.width), y1 = y0 + static_cast<float>(c.source.height);
    const float u0 = static_cast<float>(c.source.left), v0 = static_cast<float>(c.source.top);
    const float u1 = u0 + static_cast<float>(c.source.width), v1 = v0 + static_cast<float>(c.source.height);
    out.emplace_back(sf::Vector2f(x0, y0), sf::Color::White, sf::Vector2f(u0, v0));
    out.emplace_back(sf::Vector2f(x1, y0), sf::Color::White, sf::Vector2f(u1, v0));
    out.emplace_back(sf::Vector2f(x1, y1), sf::Color::White, sf::Vector2f(u1, v1));
    out.emplace_back(sf::Vector2f(x0, y1), sf::Color::White, sf::Vector2f(u0, v1));
}
}  // namespace

void SubmitSprites(sf::RenderTarget& target, const FramePlan& plan, const std::vector<SpriteCommand>& commands) {
    std::vector<sf::Vertex>& run = RunVertices();
    ColorizeUniforms uniforms;
    std::size_t i = 0;
    while (i < commands.size()) {
        const SpriteCommand& first = commands[i];
        if (first.part == SpritePart::kEffect) {
            const auto index = static_cast<std::size_t>(first.source.left);
            if (index < plan.effectDrawn.size()) SubmitEffectShapes(target, plan.effectShapes, plan.effectDrawn[index]);
            ++i;
            continue;
        }
        const sf::Texture& texture = GetSheetTexture(first.sheet);
        // A sheet that did not load draws nothing (the library would paint
        // a white box).
        const bool drawable = texture.getSize().x != 0 && texture.getSize().y != 0;
        sf::RenderStates states(BlendOf(first.blend));
        if (first.tinted) {
            if (drawable) DrawColorizedCommand(target, first, states, uniforms);
            ++i;
            continue;
        }
        run.clear();
        std::size_t end = i;
        while (end < commands.size() && Batches(commands[end]) && commands[end].sheet == first.sheet &&
               commands[end].blend == first.blend) {
            AppendQuad(run, commands[end]);
            ++end;
        }
        if (drawable) {
            states.texture = &texture;
            target.draw(run.data(), run.size(), sf::Quads, states);
        }
        i = end;
    }
}
