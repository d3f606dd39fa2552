#include "world/render/effect_shapes.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstddef>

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
    shape.first = static_cast<uint32_t>(shapes.vertices.size());
    shape.slot = slot;
    shapes.shapes.push_back(shape);
    return shapes.shapes.back();
}

void AddShapeVertex(EffectShapes& shapes, float x, float y, sf::Color colour, float u, float v) {
    shapes.vertices.emplace_back(sf::Vector2f(x, y), colour, sf::Vector2f(u, v));
    ++shapes.shapes.back().count;
}

const sf::Vertex* ShapeVertices(const EffectShapes& shapes, const EffectShape& shape) {
    return shapes.vertices.data() + shape.first;
}

void SubmitEffectShapes(sf::RenderTarget& target, const EffectShapes& shapes, EffectShapeRange range) {
    for (uint32_t i = range.first; i < range.first + range.count && i < shapes.shapes.size(); ++i) {
        const EffectShape& shape = shapes.shapes[i];
        if (shape.count == 0) continue;
        sf::RenderStates states(shape.additive ? sf::BlendAdd : sf::BlendAlpha);
        if (shape.sheet != SHEET_COUNT) {
            const sf::Texture& texture = GetSheetTexture(shape.sheet);
            // A sheet that did not load draws nothing (the library would paint a white box).
            if (texture.getSize().x == 0 || texture.getSize().y == 0) continue;
            states.texture = &texture;
        }
        target.draw(ShapeVertices(shapes, shape), shape.count, shape.primitive, states);
    }
}
