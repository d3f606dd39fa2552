/*
 * Grows a text's horizontal bounds one code point at a time and finds how much of a text fits a
 * limit. StartTextSpan begins a span, and ExtendTextSpan moves its pen and widens minX and maxX.
 * MeasureText runs this over a whole text, while KeepWhile tries each code point on a copy and
 * stops at the first misfit.
 */
#include "world/text_span.h"

#include <algorithm>
#include <cmath>

#include "world/utf8_text.h"

TextSpan StartTextSpan(const GlyphTable& table) {
    TextSpan span;
    span.minX = static_cast<float>(table.source.size);
    return span;
}

float ExtendTextSpan(GlyphTable& table, TextSpan& span, uint32_t c) {
    span.empty = false;
    // A carriage return leaves previous alone, so kerning pairs the code points on either side of
    // it.
    if (c == U'\r') return span.pen;
    span.pen += KerningOf(table, span.previous, c);
    span.previous = c;
    const float at = span.pen;
    if (c == U' ' || c == U'\n' || c == U'\t') {
        span.minX = std::min(span.minX, span.pen);
        if (c == U' ') span.pen += table.blank;
        if (c == U'\t') span.pen += table.blank * 4;
        // Only the pen returns to 0; minX and maxX carry on, so the width covers all lines.
        if (c == U'\n') span.pen = 0;
        span.maxX = std::max(span.maxX, span.pen);
        return at;
    }
    const GlyphMetrics glyph = GlyphOf(table, c);
    span.minX = std::min(span.minX, span.pen + glyph.left);
    // The bounds follow the glyph's edges, not its advance: pen 10, right 8 and advance 9 give
    // maxX at least 18 and pen 19.
    span.maxX = std::max(span.maxX, span.pen + glyph.right);
    span.pen += glyph.advance;
    return at;
}

float TextSpanLeft(const TextSpan& span) { return span.empty ? 0 : span.minX; }
float TextSpanWidth(const TextSpan& span) { return span.empty ? 0 : span.maxX - span.minX; }

TextBounds MeasureText(GlyphTable& table, std::string_view utf8) {
    TextSpan span = StartTextSpan(table);
    for (std::size_t i = 0; i < utf8.size();) ExtendTextSpan(table, span, DecodeUtf8At(utf8, i));
    return {TextSpanLeft(span), TextSpanWidth(span)};
}

namespace {
// The longest start whose span passes fits, growing it one code point at a
// time.
template <typename Fits>
KeptText KeepWhile(GlyphTable& table, std::string_view utf8, int32_t mostLines, Fits fits) {
    KeptText kept;
    TextSpan span = StartTextSpan(table);
    int32_t lines = 1;
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < utf8.size() && codePoints < kMostKeptCodePoints; ++codePoints) {
        std::size_t next = i;
        const uint32_t c = DecodeUtf8At(utf8, next);
        // Only a line break raises the count: with mostLines 1 the first one makes it 2 and ends
        // the text before it.
        if (c == U'\n' && ++lines > mostLines) break;
        TextSpan longer = span;
        ExtendTextSpan(table, longer, c);
        if (!fits(longer)) break;
        span = longer;
        i = next;
        kept.bytes = i;
    }
    kept.bounds = {TextSpanLeft(span), TextSpanWidth(span)};
    return kept;
}
}  // namespace

KeptText KeepWithin(GlyphTable& table, std::string_view utf8, float mostRight, int32_t mostLines) {
    // Left plus width is maxX, which never falls as the text grows, so nothing after the first
    // misfit could fit.
    return KeepWhile(table, utf8, mostLines,
                     [&](const TextSpan& span) { return TextSpanLeft(span) + TextSpanWidth(span) <= mostRight; });
}

KeptText KeepCentredWithin(GlyphTable& table, std::string_view utf8, float mostHalf) {
    // Centred, the bounds run from origin - width / 2 + left to
    // origin + width / 2 + left: a left edge of either sign moves them.
    return KeepWhile(table, utf8, 1, [&](const TextSpan& span) {
        // Left 2 and width 40 run from -18 to 22, and the test gives the farther side: 20 + 2.
        return TextSpanWidth(span) / 2 + std::abs(TextSpanLeft(span)) <= mostHalf;
    });
}
