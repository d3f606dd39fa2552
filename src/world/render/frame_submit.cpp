/*
 * Draws a command list strictly in order while joining neighbouring atlas pictures into single
 * draws. SubmitSprites asks the atlas for each picture's spot and gathers quads until the page or
 * blend changes or another kind of entry interrupts. Pictures without a spot go out singly through
 * DrawFromSheet, and effect entries are passed to SubmitEffectShapes with their range from the
 * plan.
 */
#include "world/render/frame_submit.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>

#include "platform/kept_for_life.h"
#include "world/render/colorize.h"
#include "world/render/picture_atlas.h"

namespace {
sf::BlendMode BlendOf(SpriteBlend blend) { return blend == SpriteBlend::kAdditive ? sf::BlendAdd : sf::BlendAlpha; }

// The run's quads, kept between frames.
std::vector<sf::Vertex>& RunVertices() {
    static auto& vertices = KeptForLife<std::vector<sf::Vertex>>();
    return vertices;
}

// The command's quad at its place, its texture rectangle from (u0, v0).
void AppendQuad(std::vector<sf::Vertex>& out, const SpriteCommand& c, int32_t u, int32_t v) {
    const float x0 = static_cast<float>(c.x), y0 = static_cast<float>(c.y);
    const float x1 = x0 + static_cast<float>(c.source.width), y1 = y0 + static_cast<float>(c.source.height);
    const float u0 = static_cast<float>(u), v0 = static_cast<float>(v);
    const float u1 = u0 + static_cast<float>(c.source.width), v1 = v0 + static_cast<float>(c.source.height);
    // Corners go round the edge, as sf::Quads expects, and white leaves the texture's colours
    // unchanged. A 32 x 48 picture at (100, 50) taken from (64, 0) spans x 100 to 132 and u 64 to
    // 96.
    out.emplace_back(sf::Vector2f(x0, y0), sf::Color::White, sf::Vector2f(u0, v0));
    out.emplace_back(sf::Vector2f(x1, y0), sf::Color::White, sf::Vector2f(u1, v0));
    out.emplace_back(sf::Vector2f(x1, y1), sf::Color::White, sf::Vector2f(u1, v1));
    out.emplace_back(sf::Vector2f(x0, y1), sf::Color::White, sf::Vector2f(u0, v1));
}

// A picture the atlas did not take, from its sheet as one sprite.
void DrawFromSheet(sf::RenderTarget& target, const SpriteCommand& c) {
    const sf::Texture& texture = GetSheetTexture(c.sheet);
    // A sheet that did not load draws nothing (the library would paint a
    // white box).
    if (texture.getSize().x == 0 || texture.getSize().y == 0) return;
    const sf::RenderStates states(BlendOf(c.blend));
    if (c.tinted) {
        ColorizeUniforms uniforms;
        DrawColorizedCommand(target, c, states, uniforms);
        return;
    }
    sf::Sprite sprite(texture, sf::IntRect(c.source.left, c.source.top, c.source.width, c.source.height));
    sprite.setPosition(static_cast<float>(c.x), static_cast<float>(c.y));
    target.draw(sprite, states);
}
}  // namespace

void SubmitSprites(sf::RenderTarget& target, const FramePlan& plan, const std::vector<SpriteCommand>& commands) {
    std::vector<sf::Vertex>& run = RunVertices();
    std::size_t i = 0;
    AtlasSpot spot;
    bool placed = false;  // whether commands[i] is placed, at spot
    while (i < commands.size()) {
        const SpriteCommand& first = commands[i];
        if (first.part == SpritePart::kEffect) {
            const auto index = static_cast<std::size_t>(first.source.left);
            // An index past the list draws nothing; a negative one turns into a huge unsigned
            // number and fails the same test.
            if (index < plan.effectDrawn.size()) SubmitEffectShapes(target, plan.effectShapes, plan.effectDrawn[index]);
            ++i;
            placed = false;
            continue;
        }
        // When the last run stopped at a picture on another page, spot already holds that
        // picture's place and the lookup is not repeated.
        if (!placed && !PlaceInAtlas(first, spot)) {
            DrawFromSheet(target, first);
            ++i;
            continue;
        }
        // The run: the pictures after it on the same page with the same blend.
        const int page = spot.page;
        run.clear();
        AppendQuad(run, first, spot.left, spot.top);
        placed = false;
        std::size_t end = i + 1;
        while (end < commands.size()) {
            const SpriteCommand& next = commands[end];
            if (next.part == SpritePart::kEffect || next.blend != first.blend) break;
            placed = PlaceInAtlas(next, spot);
            if (!placed || spot.page != page) break;
            AppendQuad(run, next, spot.left, spot.top);
            // The spot is used up. Left true, it would lend this picture's place to the next
            // command if the run then ended on a blend change.
            placed = false;
            ++end;
        }
        sf::RenderStates states(BlendOf(first.blend));
        states.texture = &AtlasPageTexture(page);
        target.draw(run.data(), run.size(), sf::Quads, states);
        // For pages 0, 0, 1 with one blend, the first draw takes two quads and the third picture
        // opens the next run.
        i = end;
    }
}
