#pragma once
// The advance and horizontal bounds of each glyph of one font at one
// character size and style, asked of the font once and kept, with the
// kerning of each pair of code points met, so that measuring a text as the
// graphics library's text object measures it (text_span.h) costs a few table
// reads per code point instead of a text object built for it. Main thread
// only.
#include <SFML/Graphics/Font.hpp>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// What the text object reads of a glyph for its bounds: the advance, and
// the left and right edges of the glyph's bounds from the pen.
struct GlyphMetrics {
    float advance = 0;
    float left = 0;
    float right = 0;  // the bounds' left + width
};

// Where a table's glyphs come from: a font at a size and style, or, when
// `glyph` is set, fixed functions (the tests' measures), which then also
// give the line spacing.
struct GlyphSource {
    const sf::Font* font = nullptr;
    unsigned size = 0;
    bool bold = false;
    GlyphMetrics (*glyph)(uint32_t codePoint) = nullptr;
    float (*kerning)(uint32_t first, uint32_t second) = nullptr;  // none: 0
    float lineSpacing = 0;
};

// Code points below this are kept in plain arrays; the rest in maps that are
// emptied when they reach kMostKeptGlyphs entries (a server text may carry
// any of a million code points).
inline constexpr uint32_t kDirectGlyphs = 128;
inline constexpr std::size_t kMostKeptGlyphs = 4096;

struct GlyphTable {
    GlyphSource source;
    float blank = 0;  // the advance of a blank, as the text object reads it
    float lineSpacing = 0;
    std::array<GlyphMetrics, kDirectGlyphs> direct{};
    std::bitset<kDirectGlyphs> directKnown;
    std::unordered_map<uint32_t, GlyphMetrics> others;
    // kDirectGlyphs x kDirectGlyphs pairs, first by row; NaN: not asked yet.
    std::vector<float> directKerning;
    std::unordered_map<uint64_t, float> otherKerning;
};

GlyphTable MakeGlyphTable(const GlyphSource& source);
// The table of the font at the size and style, made at its first use and
// kept (one per font, size and style the client draws with); all are
// dropped when the fonts are loaded again, so a table is held only while
// one text is measured.
GlyphTable& FontGlyphTable(const sf::Font& font, unsigned size, bool bold);

GlyphMetrics GlyphOf(GlyphTable& table, uint32_t codePoint);
// As the font kerns the pair; 0 when either is code point 0.
float KerningOf(GlyphTable& table, uint32_t first, uint32_t second);
