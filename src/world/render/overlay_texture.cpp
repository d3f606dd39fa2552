#include "world/render/overlay_texture.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kept_for_life.h"
#include "platform/lasting_render_texture.h"
#include "platform/render_texture_mirror.h"
#include "world/fonts.h"
#include "world/render/overlay_commands.h"
#include "world/render/shelf_packing.h"

namespace {
// What a copy is a copy of: a glyph (its font, size and place on the font's
// texture), a backdrop's alphas (its row count) or a sheet's picture.
struct CopyKey {
    const void* source = nullptr;  // the font, or nullptr
    int32_t a = 0;                 // size, row count or sheet
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const CopyKey& o) const = default;
};
struct CopyKeyHash {
    std::size_t operator()(const CopyKey& k) const {
        uint64_t h = std::hash<const void*>{}(k.source);
        for (int32_t v : {k.a, k.left, k.top, k.width, k.height}) h = (h ^ uint32_t(v)) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};

// The copy kinds, in the key's `a` beside its own number.
constexpr int32_t kShadeKind = 1 << 24;
constexpr int32_t kPictureKind = 2 << 24;
constexpr int32_t kShadePictureKind = 3 << 24;
constexpr int32_t kFramePictureKind = 4 << 24;

// The copies are drawn into a render texture and read from its mirror.
struct OverlayAtlas {
    MirroredRenderTexture picture;
    ShelfPacker places;
    std::unordered_map<CopyKey, sf::Vector2i, CopyKeyHash> copies;
    bool full = false;
    int64_t shapeTexels = 0;  // taken by the pictures of backdrops and outlines
    uint64_t generation = 0;
    uint64_t fontsGeneration = 0;
    uint64_t sheetsGeneration = 0;
};

OverlayAtlas& TheAtlas() {
    static auto& atlas = KeptForLife<OverlayAtlas>();
    return atlas;
}

// Rectangles filled with their colours, replacing what is there.
void AppendFill(std::vector<sf::Vertex>& quads, float x, float y, float w, float h, sf::Color colour) {
    quads.insert(quads.end(), {{{x, y}, colour}, {{x + w, y}, colour}, {{x + w, y + h}, colour}, {{x, y + h}, colour}});
}
void DrawFills(sf::RenderTexture& target, const std::vector<sf::Vertex>& quads) {
    if (!quads.empty()) target.draw(quads.data(), quads.size(), sf::Quads, sf::RenderStates(sf::BlendNone));
}
// The fills of the copy being made, kept between copies.
std::vector<sf::Vertex>& Fills() {
    static auto& quads = KeptForLife<std::vector<sf::Vertex>>();
    quads.clear();
    return quads;
}

void Fill(sf::RenderTexture& target, float x, float y, float w, float h, sf::Color colour) {
    std::vector<sf::Vertex>& quads = Fills();
    AppendFill(quads, x, y, w, h, colour);
    DrawFills(target, quads);
}

// A picture of the overlay texture's own sizes.
bool FitsAPicture(int32_t width, int32_t height) {
    return width <= kMostTextPictureWidth && height <= kMostTextPictureHeight;
}

// Empty but for the white square at (0, 0).
void Empty(OverlayAtlas& atlas) {
    atlas.copies.clear();
    EmptyShelves(atlas.places);
    atlas.full = false;
    atlas.shapeTexels = 0;
    ++atlas.generation;
    atlas.fontsGeneration = FontsGeneration();
    atlas.sheetsGeneration = TextureSheetsGeneration();
    if (!atlas.picture.texture) {
        atlas.picture.texture =
            MakeLastingRenderTexture(kOverlayTextureSize, kOverlayTextureSize, sf::Color(255, 255, 255, 0));
        if (!atlas.picture.texture) {
            atlas.full = true;
            return;
        }
        atlas.picture.texture->setSmooth(true);
        MakeMirror(atlas.picture);
        atlas.places.width = static_cast<int32_t>(kOverlayTextureSize);
        atlas.places.height = static_cast<int32_t>(kOverlayTextureSize);
    }
    // The glyph textures' own background: white, transparent.
    atlas.picture.texture->clear(sf::Color(255, 255, 255, 0));
    int32_t left = 0, top = 0;
    TakeShelfPlace(atlas.places, 2, 2, left, top);  // the first place is (0, 0)
    Fill(*atlas.picture.texture, 0, 0, 2, 2, sf::Color::White);
    NoteWhollyDrawnInto(atlas.picture);
}

OverlayAtlas& ReadyAtlas() {
    OverlayAtlas& atlas = TheAtlas();
    if (!atlas.picture.texture && !atlas.full) Empty(atlas);
    return atlas;
}

// A place of w x h for a new copy, or false when there is none. The copy is
// found again by its key; a text's picture (no key) by its layout.
bool TakePlace(OverlayAtlas& atlas, const CopyKey* key, int32_t w, int32_t h, sf::Vector2i& corner) {
    if (!atlas.picture.texture || atlas.full || !TakeShelfPlace(atlas.places, w, h, corner.x, corner.y)) return false;
    if (key != nullptr) atlas.copies.emplace(*key, corner);
    NoteDrawnInto(atlas.picture, sf::IntRect(corner.x, corner.y, w, h));
    return true;
}

// A place of w x h for a new copy, or false (and the texture marked full).
bool NewPlace(OverlayAtlas& atlas, const CopyKey* key, int32_t w, int32_t h, sf::Vector2i& corner) {
    if (TakePlace(atlas, key, w, h, corner)) return true;
    atlas.full = true;
    return false;
}

// A copy of source's rectangle at the corner, 1:1, replacing what is there.
void Copy(OverlayAtlas& atlas, const sf::Texture& source, const sf::IntRect& rect, sf::Vector2i corner) {
    sf::Sprite sprite(source, rect);
    sprite.setPosition(static_cast<float>(corner.x), static_cast<float>(corner.y));
    atlas.picture.texture->draw(sprite, sf::RenderStates(sf::BlendNone));
}

// The glyphs of the text picture being drawn, kept between drawings.
std::vector<sf::Vertex>& PictureGlyphs() {
    static auto& glyphs = KeptForLife<std::vector<sf::Vertex>>();
    return glyphs;
}

bool Known(const OverlayAtlas& atlas, const CopyKey& key, sf::Vector2i& corner) {
    const auto found = atlas.copies.find(key);
    if (found == atlas.copies.end()) return false;
    corner = found->second;
    return true;
}
}  // namespace

void BeginOverlayFrame() {
    OverlayAtlas& atlas = TheAtlas();
    if (!atlas.picture.texture) return;  // made at its first use
    if (atlas.full || atlas.fontsGeneration != FontsGeneration() || atlas.sheetsGeneration != TextureSheetsGeneration())
        Empty(atlas);
}

void EmptyOverlayTexture() { Empty(TheAtlas()); }

uint64_t OverlayTextureGeneration() { return ReadyAtlas().generation; }

bool PlaceGlyph(const sf::Font& font, unsigned size, const sf::IntRect& glyphRect, sf::Vector2i& copy) {
    OverlayAtlas& atlas = ReadyAtlas();
    const CopyKey key{&font, static_cast<int32_t>(size), glyphRect.left, glyphRect.top, glyphRect.width,
                      glyphRect.height};
    if (Known(atlas, key, copy)) return true;
    const sf::IntRect grown(glyphRect.left - kGlyphCopyMargin, glyphRect.top - kGlyphCopyMargin,
                            glyphRect.width + 2 * kGlyphCopyMargin, glyphRect.height + 2 * kGlyphCopyMargin);
    if (!NewPlace(atlas, &key, grown.width, grown.height, copy)) return false;
    Copy(atlas, font.getTexture(size), grown, copy);
    return true;
}

bool PlaceTextPicture(const TextLayout& layout, const sf::Font& font, unsigned size, sf::Vector2i& corner) {
    OverlayAtlas& atlas = ReadyAtlas();
    if (layout.pictureGeneration == atlas.generation) {
        corner = layout.pictureCorner;
        return true;
    }
    const sf::IntRect& box = layout.quadBox;
    if (layout.vertices.empty()) return false;
    // A text too large to share the texture with many others keeps to its
    // glyphs' copies, which every text shares.
    if (!FitsAPicture(box.width, box.height)) return false;
    if (!NewPlace(atlas, nullptr, box.width, box.height, corner)) return false;
    const auto x = static_cast<float>(corner.x), y = static_cast<float>(corner.y);
    Fill(*atlas.picture.texture, x, y, static_cast<float>(box.width), static_cast<float>(box.height),
         sf::Color(255, 255, 255, 0));
    // Glyph over glyph as the text draws them: white stays white and the
    // alphas join as the text's would over any picture.
    std::vector<sf::Vertex>& glyphs = PictureGlyphs();
    glyphs = layout.vertices;
    const sf::Vector2f shift(x - static_cast<float>(box.left), y - static_cast<float>(box.top));
    for (sf::Vertex& v : glyphs) v.position += shift;
    sf::RenderStates states(sf::BlendAlpha);
    states.texture = &font.getTexture(size);
    atlas.picture.texture->draw(glyphs.data(), glyphs.size(), sf::Quads, states);
    layout.pictureCorner = corner;
    layout.pictureGeneration = atlas.generation;
    return true;
}

bool PlaceShadeColumns(int32_t rows, sf::Vector2i& corner) {
    OverlayAtlas& atlas = ReadyAtlas();
    const CopyKey key{nullptr, kShadeKind | rows};
    if (Known(atlas, key, corner)) return true;
    if (rows <= 0 || !NewPlace(atlas, &key, 6, rows, corner)) return false;
    std::vector<uint8_t> middle, edge;
    ShadeRowAlphas(rows, middle, edge);
    const auto x = static_cast<float>(corner.x);
    for (int32_t row = 0; row < rows; ++row) {
        const auto y = static_cast<float>(corner.y + row);
        Fill(*atlas.picture.texture, x, y, 3, 1, sf::Color(255, 255, 255, middle[static_cast<std::size_t>(row)]));
        Fill(*atlas.picture.texture, x + 3, y, 3, 1, sf::Color(255, 255, 255, edge[static_cast<std::size_t>(row)]));
    }
    return true;
}

// Room for the picture of a backdrop or an outline, which can be drawn
// without it: taken only within kShapePictureShare of the texture, and its
// lack leaves the texture open for the copies that have no other form.
bool NewShapePlace(OverlayAtlas& atlas, const CopyKey& key, int32_t w, int32_t h, sf::Vector2i& corner) {
    constexpr int64_t kSize = kOverlayTextureSize;
    const int64_t texels = int64_t{w} * h;
    if (atlas.shapeTexels + texels > kSize * kSize / kShapePictureShare || !TakePlace(atlas, &key, w, h, corner))
        return false;
    atlas.shapeTexels += texels;
    return true;
}

bool PlaceShadePicture(int32_t rows, int32_t width, sf::Vector2i& corner) {
    OverlayAtlas& atlas = ReadyAtlas();
    const CopyKey key{nullptr, kShadePictureKind | rows, 0, 0, width, rows};
    if (Known(atlas, key, corner)) return true;
    constexpr int32_t kEdge = 3;  // ShadeShapeOf's edge of a backdrop this wide
    if (rows <= 0 || width < 2 * kEdge || !FitsAPicture(width, rows) || !NewShapePlace(atlas, key, width, rows, corner))
        return false;
    std::vector<uint8_t> middle, edge;
    ShadeRowAlphas(rows, middle, edge);
    std::vector<sf::Vertex>& quads = Fills();
    const auto x = static_cast<float>(corner.x), w = static_cast<float>(width), e = static_cast<float>(kEdge);
    for (int32_t row = 0; row < rows; ++row) {
        const auto y = static_cast<float>(corner.y + row);
        const sf::Color edgeColour(255, 255, 255, edge[static_cast<std::size_t>(row)]);
        AppendFill(quads, x, y, e, 1, edgeColour);
        AppendFill(quads, x + e, y, w - 2 * e, 1, sf::Color(255, 255, 255, middle[static_cast<std::size_t>(row)]));
        AppendFill(quads, x + w - e, y, e, 1, edgeColour);
    }
    DrawFills(*atlas.picture.texture, quads);
    return true;
}

bool PlaceFramePicture(int32_t width, int32_t height, sf::Vector2i& corner) {
    OverlayAtlas& atlas = ReadyAtlas();
    const CopyKey key{nullptr, kFramePictureKind, 0, 0, width, height};
    if (Known(atlas, key, corner)) return true;
    if (width < 2 || height < 2 || !FitsAPicture(width, height) || !NewShapePlace(atlas, key, width, height, corner))
        return false;
    std::vector<sf::Vertex>& quads = Fills();
    const auto x = static_cast<float>(corner.x), y = static_cast<float>(corner.y);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    AppendFill(quads, x, y, w, h, sf::Color::White);
    AppendFill(quads, x + 1, y + 1, w - 2, h - 2, sf::Color(255, 255, 255, 0));
    DrawFills(*atlas.picture.texture, quads);
    return true;
}

bool PlaceOverlayPicture(TextureSheetId sheet, const PictureRect& source, sf::Vector2i& corner) {
    OverlayAtlas& atlas = ReadyAtlas();
    const CopyKey key{nullptr, kPictureKind | int32_t(sheet), source.left, source.top, source.width, source.height};
    if (Known(atlas, key, corner)) return true;
    const sf::Texture& texture = GetSheetTexture(sheet);
    if (texture.getSize().x == 0 || texture.getSize().y == 0 || IsEmptyRect(source)) return false;
    if (!NewPlace(atlas, &key, source.width, source.height, corner)) return false;
    Copy(atlas, texture, sf::IntRect(source.left, source.top, source.width, source.height), corner);
    return true;
}

const sf::Texture& OverlayTexture() {
    OverlayAtlas& atlas = ReadyAtlas();
    if (!atlas.picture.texture) {
        static const sf::Texture& none = KeptForLife<sf::Texture>();
        return none;
    }
    return ReadableTexture(atlas.picture);
}
