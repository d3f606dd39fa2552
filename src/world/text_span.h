#pragma once
// A text's pen and horizontal bounds as the graphics library's text object
// lays it out (its advances, kerning, blanks, tabs and line breaks, carriage
// returns skipped, the bounds' left edge starting at the character size),
// grown one code point at a time from a glyph table: a text's width as it
// grows costs one step per code point, and the longest start of a text that
// fits a place costs only what it keeps. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "world/glyph_table.h"

struct TextSpan {
    float pen = 0;
    float minX = 0;
    float maxX = 0;
    uint32_t previous = 0;  // the code point before, for its kerning
    bool empty = true;
};

TextSpan StartTextSpan(const GlyphTable& table);
// Returns where the code point stands: the pen after its kerning.
float ExtendTextSpan(GlyphTable& table, TextSpan& span, uint32_t codePoint);
// As the text object's local bounds: 0 for no code point at all.
float TextSpanLeft(const TextSpan& span);
float TextSpanWidth(const TextSpan& span);

// The UTF-8 text's local bounds: their left edge and width.
struct TextBounds {
    float left = 0;
    float width = 0;
};
TextBounds MeasureText(GlyphTable& table, std::string_view utf8);

// The start of a text kept for a place: its bytes (whole code points) and
// its bounds.
struct KeptText {
    std::size_t bytes = 0;
    TextBounds bounds;
};
// No place shows more code points of one text than this: it bounds the
// work and the drawing of a text of glyphs that take no room.
inline constexpr std::size_t kMostKeptCodePoints = 512;
// The longest start of the text whose bounds reach at most mostRight from
// its origin (left + width), of at most mostLines lines (a line break that
// would begin another is not kept) and kMostKeptCodePoints code points.
KeptText KeepWithin(GlyphTable& table, std::string_view utf8, float mostRight, int32_t mostLines);
// The longest start of the text, on one line and of at most
// kMostKeptCodePoints code points, whose bounds stay within mostHalf on
// either side of its origin once it is centred there by its width (the
// origin moved left by half the width, as a centred text is placed).
KeptText KeepCentredWithin(GlyphTable& table, std::string_view utf8, float mostHalf);
