// The lines a box shows of a text: the text itself when it fits on one line;
// else its rows at the box's width, as many as the box's height holds, the
// last ending in "..." when the text goes on; and the wrap of a text far
// longer than its box costs only the rows the box keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/glyph_table.h"
#include "world/text_wrap.h"

namespace {
// Every code point, blanks too, 10 units wide; lines 20 apart.
GlyphTable& TenUnitGlyphs() {
    static GlyphTable table = MakeGlyphTable(GlyphSource{
        .size = 10, .glyph = [](uint32_t) { return GlyphMetrics{10, 0, 10}; }, .lineSpacing = 20});
    return table;
}

TEST(TextWrap, ABoxShowsWhatFitsAndEndsTheRestInAnEllipsis) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        float height;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a line that fits is the text itself", "abcde", 50, 40, {"abcde"}},
        {"blanks and all", "a  b", 50, 40, {"a  b"}},
        {"an empty text", "", 50, 40, {""}},
        {"a longer text wraps at blanks", "aa bb cc dd", 50, 60, {"aa bb", "cc dd"}},
        {"a line break wraps like a blank", "ab\ncd", 100, 60, {"ab cd"}},
        {"two rows of three: the second ends in dots, cut back to fit", "aa bb cc dd ee ff", 50, 40,
         {"aa bb", "cc..."}},
        {"no blank before the dots", "aa bb cc dd ee ff", 60, 40, {"aa bb", "cc..."}},
        {"a word wider than the box breaks between code points", "abcdefghijkl", 50, 40, {"abcde", "fg..."}},
        {"a box lower than a line still shows one", "aa bb cc", 50, 10, {"aa..."}},
        {"a box too narrow for the dots shows them alone", "aa bb cc", 20, 20, {"..."}},
        {"what fits the rows exactly has no dots", "aa bb cc dd", 50, 40, {"aa bb", "cc dd"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinesInBox(TenUnitGlyphs(), c.text, c.width, c.height), c.lines) << c.what;
}

TEST(TextWrap, ALongTextCostsOnlyTheRowsItsBoxKeeps) {
    const std::string longWord(4096, 'W');
    std::string manyWords;
    while (manyWords.size() < 4096) manyWords += "word ";
    for (const std::string& text : {longWord, manyWords}) {
        const WrappedRows wrapped = WrapTextRows(TenUnitGlyphs(), text, 50, 3);
        EXPECT_EQ(wrapped.rows.size(), 3u);
        EXPECT_TRUE(wrapped.more);
        // Three rows of five code points and the one that did not fit, each
        // measured at most twice (as a word, then as its pieces).
        EXPECT_LE(wrapped.measured, 2 * 4 * 6);
    }
    const WrappedRows whole = WrapTextRows(TenUnitGlyphs(), "aa bb cc", 50, 2);
    EXPECT_EQ(whole.rows, (std::vector<std::string>{"aa bb", "cc"}));
    EXPECT_FALSE(whole.more);
}
}  // namespace
