// The geometry of a frame's effects as the frame plan keeps it: each shape a
// run of vertices of one primitive type and blend, in drawing order, with the
// effect sheet when it is a picture. The effect drawing fills it while the
// plan is built; SubmitEffectShapes hands a range of it to the graphics
// library. Tests read it without a display.
#pragma once

#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstdint>
#include <vector>

#include "world/texture_sheets.h"

namespace sf {
class RenderTarget;
}

// What a shape is, so that a reader of the plan can tell the pieces apart.
enum class EffectPiece : uint8_t {
    kFrame,      // a frame of an effect picture sheet
    kGlowDisc,   // one disc of a glow pulse
    kRing,       // the ring at the source's feet
    kBoltGlow,   // the soft line behind a bolt
    kBoltCore,   // the bolt's coloured core
    kBoltCentre, // the bolt's bright centre line
    kSpark,      // one spark of a fountain
    kSwarmHalo,  // the outer circle of a swarm particle
    kSwarmCore,  // the inner circle of a swarm particle
    kFlame,      // the points of a flame grid
};

struct EffectShape {
    EffectPiece piece = EffectPiece::kFrame;
    sf::PrimitiveType primitive = sf::Quads;
    bool additive = false;            // additive blending, else normal alpha blending
    TextureSheetId sheet = SHEET_COUNT;  // SHEET_COUNT: untextured
    uint32_t first = 0;               // into EffectShapes::vertices
    uint32_t count = 0;
    int16_t slot = -1;
    friend bool operator==(const EffectShape&, const EffectShape&) = default;
};

struct EffectShapes {
    std::vector<EffectShape> shapes;
    std::vector<sf::Vertex> vertices;
};

// A run of shapes of one effect request.
struct EffectShapeRange {
    uint32_t first = 0;
    uint32_t count = 0;
    friend bool operator==(const EffectShapeRange&, const EffectShapeRange&) = default;
};

// The same shapes of the same vertices (bit for bit): the same picture.
bool SameShapes(const EffectShapes& a, const EffectShapes& b);

// Empties both lists and keeps their capacity.
void ClearEffectShapes(EffectShapes& shapes);
// Opens a new shape whose vertices are appended after it.
EffectShape& BeginEffectShape(EffectShapes& shapes, EffectPiece piece, sf::PrimitiveType primitive, bool additive,
                              int16_t slot, TextureSheetId sheet = SHEET_COUNT);
// Appends a vertex to the last shape.
void AddShapeVertex(EffectShapes& shapes, float x, float y, sf::Color colour, float u = 0, float v = 0);
// The vertices of one shape.
const sf::Vertex* ShapeVertices(const EffectShapes& shapes, const EffectShape& shape);

// Draws shapes [range.first, range.first + range.count): each run of shapes
// with the same blend, sheet and kind of primitive (lines, triangles or
// points; strips, fans and quads as the triangles they stand for) in one
// draw, in their order.
void SubmitEffectShapes(sf::RenderTarget& target, const EffectShapes& shapes, EffectShapeRange range);
