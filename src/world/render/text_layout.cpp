/*
 * Turns a UTF-8 text into glyph quads and bounds, and keeps each result under its font, size and
 * text. LayOutText first drops the results of an older font generation, then looks in the map, and
 * on a miss has Lay walk the characters with a pen position while AddGlyphQuad adds the quads. All
 * callers share the one map, so emptying it affects the layouts handed out before.
 */
#include "world/render/text_layout.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Glyph.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/kept_for_life.h"
#include "world/fonts.h"
#include "world/utf8_text.h"

namespace {
struct LayoutKey {
    const sf::Font* font = nullptr;
    unsigned size = 0;
    std::string text;
    bool operator==(const LayoutKey& o) const = default;
};

struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& k) const {
        const std::size_t h = std::hash<std::string>{}(k.text);
        // The hash takes in the same three members that the comparison uses, so equal keys hash
        // alike.
        return h ^ (std::hash<const void*>{}(k.font) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2) + k.size);
    }
};

using Layouts = std::unordered_map<LayoutKey, TextLayout, LayoutKeyHash>;
Layouts& KeptLayouts() {
    static auto& layouts = KeptForLife<Layouts>();
    return layouts;
}

// One glyph's quad at the pen position, with the one pixel of the glyph
// texture's padding around it, where the text object puts its two triangles.
void AddGlyphQuad(std::vector<sf::Vertex>& out, float x, float y, const sf::Glyph& glyph) {
    constexpr float kPadding = 1;
    // x is the pen and y the baseline. Position and texture rectangle grow by the same pixel on
    // each side, so a glyph 8 wide gets a quad 10 wide over 10 texels.
    const float left = x + glyph.bounds.left - kPadding;
    const float top = y + glyph.bounds.top - kPadding;
    const float right = x + glyph.bounds.left + glyph.bounds.width + kPadding;
    const float bottom = y + glyph.bounds.top + glyph.bounds.height + kPadding;
    const float u1 = static_cast<float>(glyph.textureRect.left) - kPadding;
    const float v1 = static_cast<float>(glyph.textureRect.top) - kPadding;
    const float u2 = static_cast<float>(glyph.textureRect.left + glyph.textureRect.width) + kPadding;
    const float v2 = static_cast<float>(glyph.textureRect.top + glyph.textureRect.height) + kPadding;
    const sf::Color white = sf::Color::White;
    // Clockwise from the top left, in step with the glyph list: glyph i owns vertices 4i to 4i +
    // 3.
    out.emplace_back(sf::Vector2f(left, top), white, sf::Vector2f(u1, v1));
    out.emplace_back(sf::Vector2f(right, top), white, sf::Vector2f(u2, v1));
    out.emplace_back(sf::Vector2f(right, bottom), white, sf::Vector2f(u2, v2));
    out.emplace_back(sf::Vector2f(left, bottom), white, sf::Vector2f(u1, v2));
}

TextLayout Lay(const sf::Font& font, unsigned size, const std::string& utf8) {
    TextLayout layout;
    const sf::String text = ToSfString(utf8);
    if (text.isEmpty()) return layout;
    // The text object asks for these two glyphs first, so the glyph texture
    // fills in the same order.
    font.getGlyph(U'x', size, false);
    const float blank = font.getGlyph(U' ', size, false).advance;
    const float lineSpacing = font.getLineSpacing(size);
    float x = 0;
    // The baseline of the first line: at size 16 and line spacing 20 it is 16, and the second
    // line's is 36.
    float y = static_cast<float>(size);
    float minX = static_cast<float>(size), minY = static_cast<float>(size), maxX = 0, maxY = 0;
    sf::Uint32 previous = 0;
    for (std::size_t i = 0; i < text.getSize(); ++i) {
        const sf::Uint32 c = text[i];
        // Skipped before the kerning, so previous stays as it was and a CR LF line ending lays out
        // like LF alone.
        if (c == U'\r') continue;
        x += font.getKerning(previous, c, size);
        previous = c;
        if (c == U' ' || c == U'\n' || c == U'\t') {
            // Blanks widen the bounds but add no quad: at size 16, two spaces of advance 4 without
            // kerning give width 8, height 0 and no vertices.
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            if (c == U' ') x += blank;
            if (c == U'\t') x += blank * 4;
            if (c == U'\n') {
                y += lineSpacing;
                x = 0;
            }
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            continue;
        }
        const sf::Glyph& glyph = font.getGlyph(c, size, false);
        AddGlyphQuad(layout.vertices, x, y, glyph);
        layout.glyphs.push_back(glyph.textureRect);
        minX = std::min(minX, x + glyph.bounds.left);
        maxX = std::max(maxX, x + glyph.bounds.left + glyph.bounds.width);
        minY = std::min(minY, y + glyph.bounds.top);
        maxY = std::max(maxY, y + glyph.bounds.top + glyph.bounds.height);
        x += glyph.advance;
    }
    layout.left = minX;
    layout.top = minY;
    layout.width = maxX - minX;
    layout.height = maxY - minY;
    if (!layout.vertices.empty()) {
        float quadLeft = layout.vertices[0].position.x, quadTop = layout.vertices[0].position.y;
        float quadRight = quadLeft, quadBottom = quadTop;
        for (const sf::Vertex& v : layout.vertices) {
            quadLeft = std::min(quadLeft, v.position.x);
            quadTop = std::min(quadTop, v.position.y);
            quadRight = std::max(quadRight, v.position.x);
            quadBottom = std::max(quadBottom, v.position.y);
        }
        // Rounded outwards so that no partly covered pixel is lost: quads from -0.5 to 9.25 give
        // left -1 and width 11.
        const int left = static_cast<int>(std::floor(quadLeft)), top = static_cast<int>(std::floor(quadTop));
        layout.quadBox = sf::IntRect(left, top, static_cast<int>(std::ceil(quadRight)) - left,
                                     static_cast<int>(std::ceil(quadBottom)) - top);
    }
    return layout;
}
}  // namespace

// The result refers into the map. Adding other texts leaves it valid, but it ends when the map is
// emptied, which a later call can do, so it should not be held across calls.
const TextLayout& LayOutText(const sf::Font& font, unsigned size, const std::string& utf8) {
    Layouts& layouts = KeptLayouts();
    // The glyphs of fonts loaded again lie elsewhere on their textures.
    static uint64_t fontsGeneration = FontsGeneration();
    // Checked before the lookup, because a font loaded again may have the address of the old one,
    // and its key would then find a stale layout.
    if (fontsGeneration != FontsGeneration()) {
        layouts.clear();
        fontsGeneration = FontsGeneration();
    }
    LayoutKey key{&font, size, utf8};
    const auto found = layouts.find(key);
    if (found != layouts.end()) return found->second;
    // Emptied before the insertion, so the new layout survives: with 4096 kept, the next new text
    // leaves a map of one.
    if (layouts.size() >= kTextLayoutLimit) layouts.clear();
    TextLayout layout = Lay(font, size, utf8);
    return layouts.emplace(std::move(key), std::move(layout)).first->second;
}

std::size_t TextLayoutCount() { return KeptLayouts().size(); }
// Ends every reference that LayOutText has returned so far.
void ForgetTextLayouts() { KeptLayouts().clear(); }
