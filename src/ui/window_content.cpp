#include "ui/window_content.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>

#include "platform/sprite_draw.h"
#include "world/fonts.h"
#include "world/glyph_table.h"
#include "world/text_span.h"
#include "world/utf8_text.h"

namespace {
// The line as drawn: whole, or the start of it that fits its width.
sf::String Shown(const ContentText& item, unsigned size) {
    if (item.fitWidth <= 0) return ToSfString(item.text);
    GlyphTable& glyphs = FontGlyphTable(GetWindowFont(), size, item.bold);
    const KeptText kept = item.anchor == TextAnchor::Centre ? KeepCentredWithin(glyphs, item.text, item.fitWidth / 2)
                                                            : KeepWithin(glyphs, item.text, item.fitWidth, 1);
    return ToSfString(kept.bytes == item.text.size() ? item.text : item.text.substr(0, kept.bytes));
}

void DrawText(sf::RenderTarget& target, const ContentText& item) {
    const unsigned size = item.size == 0 ? GetWindowFontSize() : item.size;
    sf::Text text(Shown(item, size), GetWindowFont(), size);
    text.setStyle(item.bold ? sf::Text::Bold : sf::Text::Regular);
    text.setFillColor(item.colour);
    float x = item.x;
    if (item.anchor == TextAnchor::Right) x -= text.getLocalBounds().width;
    if (item.anchor == TextAnchor::Centre) x -= text.getLocalBounds().width / 2;
    if (item.anchor == TextAnchor::End) x -= text.findCharacterPos(text.getString().getSize()).x;
    text.setPosition(x, item.y);
    target.draw(text);
}

// What a text added at x may take: to the content's cut, for a text that
// starts at x; for a text centred on x (the window's middle), as much on its
// left as the cut lies on its right, so that it ends at both of the window's
// edges. A centred text that is cut stays centred on what is left of it
// rather than starting at the left margin: cut or whole, it stands in the
// same place.
float FitWidthOf(const WindowContent& content, float x, TextAnchor anchor) {
    if (!content.cutTexts) return 0;
    // A text that starts at the edge keeps nothing.
    constexpr float kLeast = 0.5f;
    if (anchor == TextAnchor::Left) return std::max(content.textRight - x, kLeast);
    if (anchor == TextAnchor::Centre) return std::max(2 * (content.textRight - x), kLeast);
    return 0;
}

// A run of rectangles goes to the target as one vertex array: the map's
// markers are made of many one-unit squares.
void AddQuad(sf::VertexArray& quads, const ContentRect& r) {
    quads.append(sf::Vertex({r.x, r.y}, r.colour));
    quads.append(sf::Vertex({r.x + r.width, r.y}, r.colour));
    quads.append(sf::Vertex({r.x + r.width, r.y + r.height}, r.colour));
    quads.append(sf::Vertex({r.x, r.y + r.height}, r.colour));
}
}  // namespace

void WindowContent::Picture(TextureSheetId sheet, const PixelRect& source, float x, float y, float scaleX,
                            float scaleY) {
    items.emplace_back(ContentPicture{sheet, nullptr, source, x, y, scaleX, scaleY});
}

void WindowContent::Picture(const sf::Texture* texture, const PixelRect& source, float x, float y, float scaleX,
                            float scaleY) {
    items.emplace_back(ContentPicture{SHEET_COUNT, texture, source, x, y, scaleX, scaleY});
}

void WindowContent::TintedPicture(TextureSheetId sheet, const PixelRect& source, float x, float y, sf::Color tint) {
    ContentPicture picture{sheet, nullptr, source, x, y, 1, 1};
    picture.tint = tint;
    items.emplace_back(picture);
}

void WindowContent::CutTextsAt(float right) {
    cutTexts = true;
    textRight = right;
}

void WindowContent::SizedText(std::string text, float x, float y, sf::Color colour, unsigned size, TextAnchor anchor) {
    const float fitWidth = FitWidthOf(*this, x, anchor);
    items.emplace_back(ContentText{std::move(text), x, y, colour, false, anchor, size, fitWidth});
}

void WindowContent::Text(std::string text, float x, float y, sf::Color colour, bool bold, TextAnchor anchor) {
    const float fitWidth = FitWidthOf(*this, x, anchor);
    items.emplace_back(ContentText{std::move(text), x, y, colour, bold, anchor, 0, fitWidth});
}

void WindowContent::Rect(float x, float y, float width, float height, sf::Color colour) {
    items.emplace_back(ContentRect{x, y, width, height, colour});
}

sf::Color GhostInk() { return sf::Color(128, 128, 128, 255); }
sf::Color ContentInk(bool playerIsGhost) { return playerIsGhost ? GhostInk() : sf::Color(0, 0, 0, 255); }

void DrawWindowContent(sf::RenderTarget& target, const WindowContent& content) {
    sf::VertexArray quads(sf::Quads);
    auto flushQuads = [&] {
        if (quads.getVertexCount() == 0) return;
        target.draw(quads);
        quads.clear();
    };
    for (const ContentItem& item : content.items) {
        if (const auto* rect = std::get_if<ContentRect>(&item)) {
            AddQuad(quads, *rect);
            continue;
        }
        flushQuads();
        if (const auto* picture = std::get_if<ContentPicture>(&item)) {
            const sf::Texture* texture = picture->texture;
            if (texture == nullptr && picture->sheet < SHEET_COUNT) texture = &GetSheetTexture(picture->sheet);
            if (texture != nullptr)
                DrawTextureRect(target, *texture, picture->source,
                                SpriteDraw{picture->x, picture->y, picture->scaleX, picture->scaleY}, picture->tint);
        } else if (const auto* text = std::get_if<ContentText>(&item)) {
            DrawText(target, *text);
        }
    }
    flushQuads();
}
