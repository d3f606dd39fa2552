#include "world/render/overlay_commands.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <cmath>

#include "platform/kept_for_life.h"
#include "world/fonts.h"
#include "world/render/overlay_texture.h"
#include "world/render/text_layout.h"

namespace {
const sf::Font& FontOf(TextRole role) {
    switch (role) {
        case TextRole::kBubble: return GetBubbleFont();
        case TextRole::kMessage: return GetMessageFont();
        case TextRole::kName: break;
    }
    return GetNameFont();
}

GlyphTable& RoleGlyphs(TextRole role, unsigned size) { return FontGlyphTable(FontOf(role), size, false); }

// The overlays waiting to go out as one array of quads from one
// texture: the overlay texture, or the glyph texture of one font and size
// for a text whose glyphs it could not take. Both have a white square at
// (0, 0) to (2, 2), so the plain shapes draw with either (their texture
// point is (1, 1), inside it).
struct OverlayBatch {
    std::vector<sf::Vertex> vertices;
    const sf::Texture* texture = nullptr;  // none while only plain shapes wait
    bool overlayTexture = false;            // texture is the overlay texture
};
OverlayBatch& Batch() {
    static auto& batch = KeptForLife<OverlayBatch>();
    return batch;
}

// Nothing waits (the vertices' room is kept).
void EmptyBatch() {
    OverlayBatch& batch = Batch();
    batch.vertices.clear();
    batch.texture = nullptr;
    batch.overlayTexture = false;
}

void Flush(sf::RenderTarget& target) {
    OverlayBatch& batch = Batch();
    if (!batch.vertices.empty()) {
        sf::RenderStates states(sf::BlendAlpha);
        // Asked for again: it finishes the copies made since.
        states.texture = batch.overlayTexture ? &OverlayTexture() : batch.texture;
        target.draw(batch.vertices.data(), batch.vertices.size(), sf::Quads, states);
    }
    EmptyBatch();
}

// The batch from here on reads this texture (the plain shapes waiting read
// its white square).
void UseTexture(sf::RenderTarget& target, const sf::Texture* texture, bool overlayTexture) {
    if (Batch().texture != nullptr && Batch().texture != texture) Flush(target);
    Batch().texture = texture;
    Batch().overlayTexture = overlayTexture;
}
void UseOverlayTexture(sf::RenderTarget& target) { UseTexture(target, &OverlayTexture(), true); }

// A rectangle in the colour, its texture rectangle (u, v, tw, th).
void AddTexturedQuad(float x, float y, float w, float h, sf::Color colour, float u, float v, float tw, float th) {
    std::vector<sf::Vertex>& out = Batch().vertices;
    const sf::Vertex topLeft({x, y}, colour, {u, v}), topRight({x + w, y}, colour, {u + tw, v});
    const sf::Vertex bottomLeft({x, y + h}, colour, {u, v + th}), bottomRight({x + w, y + h}, colour, {u + tw, v + th});
    out.insert(out.end(), {topLeft, topRight, bottomRight, bottomLeft});
}

void AddQuad(float x, float y, float w, float h, sf::Color colour) {
    AddTexturedQuad(x, y, w, h, colour, kOverlayWhiteU, kOverlayWhiteV, 0, 0);
}

std::vector<ShadeStrip>& Strips() {
    static auto& strips = KeptForLife<std::vector<ShadeStrip>>();
    return strips;
}

bool Whole(float v) { return std::floor(v) == v; }

// The soft backdrop: at whole pixels one quad reading its picture; else its
// three parts over all its rows, each reading one column of its alphas; row
// by row when the texture has no room for them.
void AddShade(sf::RenderTarget& target, const OverlayCommand& c) {
    const ShadeShape shape = ShadeShapeOf(c.x, c.y, c.w, c.h);
    sf::Vector2i picture;
    if (Whole(shape.left) && Whole(shape.width) &&
        PlaceShadePicture(shape.rows, static_cast<int32_t>(shape.width), picture)) {
        UseOverlayTexture(target);
        const auto rows = static_cast<float>(shape.rows);
        AddTexturedQuad(shape.left, static_cast<float>(shape.top), shape.width, rows, sf::Color::Black,
                        static_cast<float>(picture.x), static_cast<float>(picture.y), shape.width, rows);
        return;
    }
    sf::Vector2i columns;
    if (!PlaceShadeColumns(shape.rows, columns)) {
        NameBackdropRows(c.x, c.y, c.w, c.h, Strips());
        for (const ShadeStrip& s : Strips())
            if (s.w > 0) AddQuad(s.x, s.y, s.w, 1, sf::Color(0, 0, 0, s.alpha));
        return;
    }
    UseOverlayTexture(target);
    const auto top = static_cast<float>(shape.top), rows = static_cast<float>(shape.rows);
    // The middle of each column's three texels.
    const float middleU = static_cast<float>(columns.x) + 1.5f, edgeU = middleU + 3;
    const auto v = static_cast<float>(columns.y);
    const sf::Color black = sf::Color::Black;
    if (shape.edge > 0) AddTexturedQuad(shape.left, top, shape.edge, rows, black, edgeU, v, 0, rows);
    if (shape.middle > 0) AddTexturedQuad(shape.left + shape.edge, top, shape.middle, rows, black, middleU, v, 0, rows);
    if (shape.edge > 0)
        AddTexturedQuad(shape.left + shape.width - shape.edge, top, shape.edge, rows, black, edgeU, v, 0, rows);
}

// The black outline: at whole pixels one quad reading its picture, else its
// four sides.
void AddFrame(sf::RenderTarget& target, const OverlayCommand& c) {
    const sf::Color black = sf::Color::Black;
    sf::Vector2i picture;
    if (Whole(c.x) && Whole(c.y) && Whole(c.w) && Whole(c.h) &&
        PlaceFramePicture(static_cast<int32_t>(c.w), static_cast<int32_t>(c.h), picture)) {
        UseOverlayTexture(target);
        AddTexturedQuad(c.x, c.y, c.w, c.h, black, static_cast<float>(picture.x), static_cast<float>(picture.y), c.w,
                        c.h);
        return;
    }
    AddQuad(c.x, c.y, c.w, 1, black);
    AddQuad(c.x, c.y + c.h - 1, c.w, 1, black);
    AddQuad(c.x, c.y + 1, 1, c.h - 2, black);
    AddQuad(c.x + c.w - 1, c.y + 1, 1, c.h - 2, black);
}

// The text's vertices on the overlay texture, each glyph copied there on
// first use; false when one of them finds no room.
bool PlaceText(const TextLayout& layout, const sf::Font& font, unsigned size) {
    const uint64_t generation = OverlayTextureGeneration();
    if (layout.placedGeneration == generation) return true;
    std::vector<sf::Vertex> placed = layout.vertices;
    for (std::size_t g = 0; g < layout.glyphs.size(); ++g) {
        const sf::IntRect& rect = layout.glyphs[g];
        sf::Vector2i copy;
        if (!PlaceGlyph(font, size, rect, copy)) return false;
        const sf::Vector2f shift(static_cast<float>(copy.x + kGlyphCopyMargin - rect.left),
                                 static_cast<float>(copy.y + kGlyphCopyMargin - rect.top));
        for (std::size_t k = 4 * g; k < 4 * g + 4 && k < placed.size(); ++k) placed[k].texCoords += shift;
    }
    layout.placed = std::move(placed);
    layout.placedGeneration = generation;
    return true;
}

// The text's glyphs at (x, y) in the colour: from the overlay texture, or
// from its font's glyph texture when that has no room for them.
void AddText(sf::RenderTarget& target, const OverlayCommand& c) {
    const sf::Font& font = FontOf(c.role);
    const TextLayout& layout = LayOutText(font, c.size, c.text);
    if (layout.vertices.empty()) return;
    // At whole pixels the text's picture is its glyphs' pixels.
    sf::Vector2i corner;
    if (Whole(c.x) && Whole(c.y) && PlaceTextPicture(layout, font, c.size, corner)) {
        UseOverlayTexture(target);
        const sf::IntRect& box = layout.quadBox;
        const auto w = static_cast<float>(box.width), h = static_cast<float>(box.height);
        AddTexturedQuad(c.x + static_cast<float>(box.left), c.y + static_cast<float>(box.top), w, h, c.colour,
                        static_cast<float>(corner.x), static_cast<float>(corner.y), w, h);
        return;
    }
    const std::vector<sf::Vertex>* vertices = &layout.placed;
    if (PlaceText(layout, font, c.size)) {
        UseOverlayTexture(target);
    } else {
        UseTexture(target, &font.getTexture(c.size), false);
        vertices = &layout.vertices;
    }
    std::vector<sf::Vertex>& out = Batch().vertices;
    for (sf::Vertex v : *vertices) {
        v.position.x += c.x;
        v.position.y += c.y;
        v.color = c.colour;
        out.push_back(v);
    }
}

// A marker picture from the overlay texture, or from its sheet as one sprite.
void AddPicture(sf::RenderTarget& target, const OverlayCommand& c) {
    sf::Vector2i corner;
    if (PlaceOverlayPicture(c.sheet, c.source, corner)) {
        UseOverlayTexture(target);
        const auto w = static_cast<float>(c.source.width), h = static_cast<float>(c.source.height);
        AddTexturedQuad(c.x, c.y, w, h, sf::Color::White, static_cast<float>(corner.x), static_cast<float>(corner.y), w,
                        h);
        return;
    }
    const sf::Texture& sheet = GetSheetTexture(c.sheet);
    if (sheet.getSize().x == 0 || c.source.width <= 0 || c.source.height <= 0) return;
    Flush(target);
    sf::Sprite sprite(sheet, sf::IntRect(c.source.left, c.source.top, c.source.width, c.source.height));
    sprite.setPosition(c.x, c.y);
    target.draw(sprite);
}
}  // namespace


void ClearOverlays(OverlayList& list) { list.clear(); }

OverlaySeams& GetOverlaySeams() {
    static OverlaySeams seams{RoleGlyphs};
    return seams;
}

ShadeShape ShadeShapeOf(float x, float y, float w, float h) {
    ShadeShape shape;
    shape.top = static_cast<int32_t>(std::floor(y - 5));
    const auto bottom = static_cast<int32_t>(std::ceil(y + h + 8));
    shape.rows = bottom - shape.top + 1;
    shape.left = x - 5;
    shape.width = w + 10;
    shape.edge = std::min(shape.width / 2, 3.0f);
    shape.middle = std::max(shape.width - 2 * shape.edge, 0.0f);
    return shape;
}

void ShadeRowAlphas(int32_t rows, std::vector<uint8_t>& middle, std::vector<uint8_t>& edge) {
    middle.clear();
    edge.clear();
    const int32_t half = std::max(rows, 1) / 2;
    const double step = 50.0 / std::max(half, 1) / 100;
    constexpr double kFaintest = 0.93;
    double o = kFaintest;
    double change = -step;
    for (int32_t row = 0; row < rows; ++row) {
        const double c = std::clamp(o, 0.0, 1.0);
        middle.push_back(static_cast<uint8_t>(std::lround((1 - c) * 255)));
        edge.push_back(static_cast<uint8_t>(std::lround((1 - std::min(1.2 * c, 1.0)) * 255)));
        o += change;
        if (o <= 0.5) change = step;
        o = std::min(o, kFaintest);
    }
}

void NameBackdropRows(float x, float y, float w, float h, std::vector<ShadeStrip>& out) {
    out.clear();
    const ShadeShape shape = ShadeShapeOf(x, y, w, h);
    std::vector<uint8_t> middle, edge;
    ShadeRowAlphas(shape.rows, middle, edge);
    for (int32_t row = 0; row < shape.rows; ++row) {
        const auto rowY = static_cast<float>(shape.top + row);
        const uint8_t edgeAlpha = edge[static_cast<std::size_t>(row)];
        out.push_back({shape.left, rowY, shape.edge, edgeAlpha});
        out.push_back({shape.left + shape.edge, rowY, shape.middle, middle[static_cast<std::size_t>(row)]});
        out.push_back({shape.left + shape.width - shape.edge, rowY, shape.edge, edgeAlpha});
    }
}

void SubmitOverlays(sf::RenderTarget& target, const OverlayList& list) {
    BeginOverlayFrame();
    EmptyBatch();
    for (const OverlayCommand& c : list) {
        switch (c.kind) {
            case OverlayKind::kShade: AddShade(target, c); break;
            case OverlayKind::kBox: AddQuad(c.x, c.y, c.w, c.h, c.colour); break;
            case OverlayKind::kFrame: AddFrame(target, c); break;
            case OverlayKind::kText: AddText(target, c); break;
            case OverlayKind::kPicture: AddPicture(target, c); break;
        }
    }
    Flush(target);
}
