// A text laid out as the graphics library's text object lays it out (its
// advances, kerning, blanks, tabs and line breaks, and its bounds), as glyph
// quads on the font's glyph texture, so that many texts of one font and size
// draw as one vertex array. Each text is laid out, and so measured, once per
// font and size and kept (a label or bubble redrawn every frame is not
// measured again); the kept layouts are dropped whole when there are more
// than kTextLayoutLimit, and when the fonts are loaded again. Main thread only.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sf {
class Font;
}

struct TextLayout {
    // A quad a glyph (the text object's two triangles cover the same
    // pixels), origin (0, 0), white, texture coordinates in pixels of the
    // font's texture of that size.
    std::vector<sf::Vertex> vertices;
    // Each glyph's rectangle on that texture, one per four vertices.
    std::vector<sf::IntRect> glyphs;
    // As the text object's local bounds.
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    // The whole pixels the glyph quads reach, from the origin.
    sf::IntRect quadBox;
    // The same vertices on the overlay texture (overlay_texture.h), made by
    // the overlay drawing and kept while that texture's generation is
    // placedGeneration (0: none made).
    mutable std::vector<sf::Vertex> placed;
    mutable uint64_t placedGeneration = 0;
    // The top-left corner of the text's picture on the overlay texture (its
    // glyphs drawn there once, quadBox in size), kept while that texture's
    // generation is pictureGeneration (0: none made).
    mutable sf::Vector2i pictureCorner;
    mutable uint64_t pictureGeneration = 0;
};

inline constexpr std::size_t kTextLayoutLimit = 4096;

// The UTF-8 text in the font at the character size.
const TextLayout& LayOutText(const sf::Font& font, unsigned size, const std::string& utf8);
std::size_t TextLayoutCount();
void ForgetTextLayouts();
