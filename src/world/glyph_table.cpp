/*
 * Answers glyph and kerning questions from kept tables and asks the font only on a miss.
 * FontGlyphTable finds or makes the table for a font, size and style; GlyphOf and KerningOf then
 * fill it as code points are met. Low code points go to arrays, the rest to maps of limited size.
 * A new load of the fonts drops every font table, so a reference from FontGlyphTable must not be
 * held across one.
 */
#include "world/glyph_table.h"

#include <SFML/Graphics/Glyph.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "platform/kept_for_life.h"
#include "world/fonts.h"

namespace {
// Fonts are told apart by address, which a reload leaves unchanged; the key alone can't reveal a
// stale table, so FontGlyphTable also checks the generation.
struct TableKey {
    const sf::Font* font = nullptr;
    unsigned size = 0;
    bool bold = false;
    bool operator<(const TableKey& o) const {
        return std::tie(font, size, bold) < std::tie(o.font, o.size, o.bold);
    }
};

struct FontTables {
    uint64_t fontsGeneration = 0;
    std::map<TableKey, GlyphTable> tables;
};
FontTables& Tables() {
    static auto& tables = KeptForLife<FontTables>();
    return tables;
}

// Fixed functions win over a font, and a source with neither gives zeros. The right edge is a
// position, not a width: left 1 and width 6 give 7.
GlyphMetrics Measure(const GlyphSource& source, uint32_t codePoint) {
    if (source.glyph != nullptr) return source.glyph(codePoint);
    if (source.font == nullptr) return {};
    const sf::Glyph& glyph = source.font->getGlyph(codePoint, source.size, source.bold);
    return {glyph.advance, glyph.bounds.left, glyph.bounds.left + glyph.bounds.width};
}

float Kern(const GlyphSource& source, uint32_t first, uint32_t second) {
    if (source.glyph != nullptr) return source.kerning != nullptr ? source.kerning(first, second) : 0;
    return source.font != nullptr ? source.font->getKerning(first, second, source.size) : 0;
}
}  // namespace

GlyphTable MakeGlyphTable(const GlyphSource& source) {
    GlyphTable table;
    table.source = source;
    // The text object asks for these two glyphs first, so that the font's
    // glyph texture fills in the same order as when it draws.
    if (source.glyph == nullptr && source.font != nullptr) {
        source.font->getGlyph(U'x', source.size, source.bold);
        table.lineSpacing = source.font->getLineSpacing(source.size);
    } else {
        table.lineSpacing = source.lineSpacing;
    }
    table.blank = Measure(source, U' ').advance;
    // NaN marks a pair not asked yet, because 0 is an ordinary kerning. The table takes 128 x 128
    // = 16384 floats.
    table.directKerning.assign(kDirectGlyphs * kDirectGlyphs, std::numeric_limits<float>::quiet_NaN());
    return table;
}

GlyphTable& FontGlyphTable(const sf::Font& font, unsigned size, bool bold) {
    FontTables& kept = Tables();
    // The faces behind the fonts change with each load.
    if (kept.fontsGeneration != FontsGeneration()) {
        kept.tables.clear();
        kept.fontsGeneration = FontsGeneration();
    }
    const TableKey key{&font, size, bold};
    const auto found = kept.tables.find(key);
    if (found != kept.tables.end()) return found->second;
    GlyphSource source;
    source.font = &font;
    source.size = size;
    source.bold = bold;
    // A std::map leaves its entries in place when others are added, so the returned reference
    // outlives later insertions, though not the clear above.
    return kept.tables.emplace(key, MakeGlyphTable(source)).first->second;
}

GlyphMetrics GlyphOf(GlyphTable& table, uint32_t codePoint) {
    if (codePoint < kDirectGlyphs) {
        // A separate bit is needed because metrics of all zeros can be a real answer.
        if (!table.directKnown[codePoint]) {
            table.direct[codePoint] = Measure(table.source, codePoint);
            table.directKnown.set(codePoint);
        }
        return table.direct[codePoint];
    }
    const auto found = table.others.find(codePoint);
    if (found != table.others.end()) return found->second;
    // Emptied before the insertion, so the map never passes the limit: with 4096 kept, the next
    // new code point leaves just one. Results are returned by value, as a later call may clear the
    // map.
    if (table.others.size() >= kMostKeptGlyphs) table.others.clear();
    const GlyphMetrics metrics = Measure(table.source, codePoint);
    table.others.emplace(codePoint, metrics);
    return metrics;
}

float KerningOf(GlyphTable& table, uint32_t first, uint32_t second) {
    if (first == 0 || second == 0) return 0;
    if (first < kDirectGlyphs && second < kDirectGlyphs) {
        // The first code point picks the row: A (65) then V (86) is entry 65 x 128 + 86 = 8406.
        // Being a reference, it lets the answer be stored straight into the table.
        float& kept = table.directKerning[first * kDirectGlyphs + second];
        if (std::isnan(kept)) kept = Kern(table.source, first, second);
        return kept;
    }
    // Widened before the shift, since a 32-bit value can't be shifted by 32. The order of the pair
    // counts: (1, 200) and (200, 1) get different keys.
    const uint64_t pair = (static_cast<uint64_t>(first) << 32) | second;
    const auto found = table.otherKerning.find(pair);
    if (found != table.otherKerning.end()) return found->second;
    if (table.otherKerning.size() >= kMostKeptGlyphs) table.otherKerning.clear();
    const float kerning = Kern(table.source, first, second);
    table.otherKerning.emplace(pair, kerning);
    return kerning;
}
