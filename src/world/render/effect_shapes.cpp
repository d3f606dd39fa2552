/*
 * Keeps the geometry of many effect shapes in two flat lists and draws a range of them in as few
 * draws as their order allows. The vertices of all shapes lie end to end, and a shape finds its
 * own by a start index and a count, so a shape has to be begun before its vertices are added and
 * completed before the next one begins. Drawing walks the shapes in order, unrolls neighbours that
 * share blend, sheet and kind of primitive into one reused buffer, and sends that buffer once per
 * group.
 */
#include "world/render/effect_shapes.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/kept_for_life.h"

bool SameShapes(const EffectShapes& a, const EffectShapes& b) {
    // sf::Vertex is floats and bytes without padding.
    static_assert(sizeof(sf::Vertex) == 20);
    // Equal sizes are settled first so that memcmp stays inside both lists, and empty lists skip
    // it because their data pointers may be null. Comparing bytes means that 0.0 and -0.0 count as
    // different.
    return a.shapes == b.shapes && a.vertices.size() == b.vertices.size() &&
           (a.vertices.empty() ||
            std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(sf::Vertex)) == 0);
}

void ClearEffectShapes(EffectShapes& shapes) {
    shapes.shapes.clear();
    shapes.vertices.clear();
}

EffectShape& BeginEffectShape(EffectShapes& shapes, EffectPiece piece, sf::PrimitiveType primitive, bool additive,
                              int16_t slot, TextureSheetId sheet) {
    EffectShape shape;
    shape.piece = piece;
    shape.primitive = primitive;
    shape.additive = additive;
    shape.sheet = sheet;
    // The new shape starts where the list now ends: with 12 vertices stored, first is 12 and count
    // is 0.
    shape.first = static_cast<uint32_t>(shapes.vertices.size());
    shape.slot = slot;
    shapes.shapes.push_back(shape);
    // The reference points into the vector, so the next shape begun may leave it dangling.
    return shapes.shapes.back();
}

void AddShapeVertex(EffectShapes& shapes, float x, float y, sf::Color colour, float u, float v) {
    shapes.vertices.emplace_back(sf::Vector2f(x, y), colour, sf::Vector2f(u, v));
    // Needs a shape already begun, since back() on an empty list is undefined.
    ++shapes.shapes.back().count;
}

const sf::Vertex* ShapeVertices(const EffectShapes& shapes, const EffectShape& shape) {
    return shapes.vertices.data() + shape.first;
}

namespace {
// What a shape's primitive becomes when shapes are drawn together: separate
// lines, triangles or points (the same pixels as the strips and fans).
sf::PrimitiveType Separate(sf::PrimitiveType primitive) {
    switch (primitive) {
        case sf::Lines:
        case sf::LineStrip: return sf::Lines;
        case sf::Points: return sf::Points;
        default: return sf::Triangles;
    }
}

// The shape's vertices as separate lines, triangles or points, appended.
void AppendSeparate(std::vector<sf::Vertex>& out, const sf::Vertex* v, uint32_t count, sf::PrimitiveType primitive) {
    switch (primitive) {
        case sf::Points:
        case sf::Lines:
        case sf::Triangles: out.insert(out.end(), v, v + count); return;
        case sf::LineStrip:
            // A strip of 4 points gives 3 lines, so 6 vertices; 0 or 1 points give none.
            for (uint32_t i = 1; i < count; ++i) out.insert(out.end(), {v[i - 1], v[i]});
            return;
        case sf::TriangleStrip:
            for (uint32_t i = 2; i < count; ++i) out.insert(out.end(), {v[i - 2], v[i - 1], v[i]});
            return;
        case sf::TriangleFan:
            for (uint32_t i = 2; i < count; ++i) out.insert(out.end(), {v[0], v[i - 1], v[i]});
            return;
        case sf::Quads:
            // Corners 0 1 2 3 become triangles 0 1 2 and 0 2 3. Adding to i rather than
            // subtracting from count avoids unsigned wrap below 3 vertices, and an incomplete last
            // quad is dropped.
            for (uint32_t i = 0; i + 3 < count; i += 4) out.insert(out.end(), {v[i], v[i + 1], v[i + 2], v[i], v[i + 2], v[i + 3]});
            return;
    }
}

// The vertices of one draw, kept between frames.
std::vector<sf::Vertex>& MergedVertices() {
    static auto& vertices = KeptForLife<std::vector<sf::Vertex>>();
    return vertices;
}
}  // namespace

void SubmitEffectShapes(sf::RenderTarget& target, const EffectShapes& shapes, EffectShapeRange range) {
    std::vector<sf::Vertex>& merged = MergedVertices();
    const uint32_t end = std::min<uint32_t>(range.first + range.count, static_cast<uint32_t>(shapes.shapes.size()));
    uint32_t i = range.first;
    while (i < end) {
        const EffectShape& first = shapes.shapes[i];
        const sf::Texture* texture = nullptr;
        if (first.sheet != SHEET_COUNT) {
            texture = &GetSheetTexture(first.sheet);
            // A sheet that did not load draws nothing (the library would paint a white box).
            if (texture->getSize().x == 0 || texture->getSize().y == 0) {
                ++i;
                continue;
            }
        }
        // The shapes after it with the same blend, sheet and kind of primitive
        // go out in the same draw.
        const sf::PrimitiveType primitive = Separate(first.primitive);
        merged.clear();
        // Starts at i itself, which matches its own state, so each pass moves on by at least one
        // shape. Only neighbours are joined: alpha, additive, alpha stays three draws, because
        // blending depends on order.
        uint32_t next = i;
        while (next < end) {
            const EffectShape& shape = shapes.shapes[next];
            if (shape.additive != first.additive || shape.sheet != first.sheet || Separate(shape.primitive) != primitive)
                break;
            AppendSeparate(merged, ShapeVertices(shapes, shape), shape.count, shape.primitive);
            ++next;
        }
        if (!merged.empty()) {
            sf::RenderStates states(first.additive ? sf::BlendAdd : sf::BlendAlpha);
            states.texture = texture;
            target.draw(merged.data(), merged.size(), primitive, states);
        }
        i = next;
    }
}
