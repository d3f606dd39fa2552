// The text log's rows: word and hard breaks, eviction at 500 lines with the
// incremental wrap giving the rows of a full rewrap, and the scrolling of
// its window (arrows, thumb, wheel).
#include "ui/text_log.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <map>
#include <string>

#include "support/seam_guard.h"
#include "support/x_display_hold.h"
#include "world/glyph_table.h"
#include "world/utf8_text.h"

namespace {
uint64_t g_nowMs = 1000;

// Every code point, blanks too, `units` wide.
template <int units>
GlyphTable& FixedWidthGlyphs() {
    static GlyphTable table = MakeGlyphTable(GlyphSource{
        .size = 10, .glyph = [](uint32_t) { return GlyphMetrics{float(units), 0, float(units)}; }});
    return table;
}

// A font file of Debian's DejaVu family, loaded at its first use and held
// for the whole test process; a file that does not load gives a font with
// no family.
const sf::Font& LoadedFont(const std::string& file) {
    static auto* fonts = new std::map<std::string, sf::Font>();
    const auto [at, added] = fonts->try_emplace(file);
    if (added) at->second.loadFromFile("/usr/share/fonts/truetype/dejavu/" + file);
    return at->second;
}

const sf::Font& SerifFont() { return LoadedFont("DejaVuSerif.ttf"); }

// The width of the text as a text object of the font and size measures it.
float TextObjectWidth(const sf::Font& font, unsigned size, const sf::String& text) {
    return sf::Text(text, font, size).getLocalBounds().width;
}

class TextLog : public ::testing::Test {
protected:
    void SetUp() override {
        // Ten units per code point: a row holds 21 of them.
        GetTextLogSeams() = TextLogSeams{FixedWidthGlyphs<10>, [] { return g_nowMs; }};
        g_nowMs = 1000;
        ClearTextLog();
        GetTextLogView() = TextLogView{};
    }
    void TearDown() override {
        ClearTextLog();
        GetTextLogView() = TextLogView{};
    }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const TextLogLine& row : GetTextLogRows()) rows.push_back(row.text);
        return rows;
    }
    static void AddLines(int count) {
        for (int i = 0; i < count; ++i) AddTextLogLine("line " + std::to_string(i), 1);
    }

private:
    SeamGuard<TextLogSeams> seams_{GetTextLogSeams()};
};

TEST_F(TextLog, WordsWrapAtTheRowWidthAndLongWordsBreakBetweenCodePoints) {
    struct Case {
        const char* what;
        std::string line;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"one row", "say hello", {"say hello"}},
        {"blanks between words show as one", "a \t\n  b", {"a b"}},
        {"a line of blanks adds no row", " \r\f\v ", {}},
        {"three words of five fit in a row", "aaaaa bbbbb ccccc ddddd eeeee", {"aaaaa bbbbb ccccc", "ddddd eeeee"}},
        {"exactly 21 code points fit", std::string(21, 'x'), {std::string(21, 'x')}},
        {"a long word fills rows and the next word follows its last piece", std::string(50, 'y') + " zz",
         {std::string(21, 'y'), std::string(21, 'y'), std::string(8, 'y') + " zz"}},
        {"a long word after a short one starts a row of its own", "ab " + std::string(30, 'q'),
         {"ab", std::string(21, 'q'), std::string(9, 'q')}},
        {"two-byte characters count as one code point", "\xC3\xA9\xC3\xA9 \xC3\xA9", {"\xC3\xA9\xC3\xA9 \xC3\xA9"}},
    };
    for (const Case& c : cases) {
        ClearTextLog();
        AddTextLogLine(c.line, 2);
        EXPECT_EQ(Rows(), c.rows) << c.what;
        for (const TextLogLine& row : GetTextLogRows()) EXPECT_EQ(row.kind, 2) << c.what;
    }
    ClearTextLog();
    AddTextLogLine("", 0);  // an empty text is ignored
    EXPECT_TRUE(GetTextLogLines().empty());
}

TEST_F(TextLog, The501stLinePushesOutTheOldestAndItsRows) {
    AddTextLogLine(std::string(30, 'o'), 0);  // two rows
    AddLines(599);
    ASSERT_EQ(GetTextLogLines().size(), 500u);
    EXPECT_EQ(GetTextLogLines().front().text, "line 99");
    EXPECT_EQ(TextLogRowCount(), 500);
    EXPECT_EQ(Rows().front(), "line 99");
    EXPECT_EQ(GetTextLogView().topRow, 500 - 40);

    // The kept rows are those a full rewrap makes.
    const std::vector<std::string> incremental = Rows();
    RewrapTextLog();
    EXPECT_EQ(Rows(), incremental);
}

TEST_F(TextLog, IncrementalRowsEqualAFullRewrapWithTheRealFont) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    ASSERT_NE(SerifFont().getInfo().family, "");
    GetTextLogSeams().glyphs = []() -> GlyphTable& { return FontGlyphTable(SerifFont(), 8, false); };
    const char* words[] = {"Wizard", "the", "of", "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", "ill", "\xC3\xA9t\xC3\xA9",
                           "(Gaper):", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"};
    for (int i = 0; i < 700; ++i) {
        std::string line;
        for (int w = 0; w < 1 + i % 11; ++w) line += std::string(words[(i * 7 + w * 3) % 8]) + (w % 3 == 0 ? "  " : " ");
        AddTextLogLine(line, i % 3);
    }
    const TextLogRowList incremental = GetTextLogRows();
    RewrapTextLog();
    EXPECT_EQ(GetTextLogRows(), incremental);
    EXPECT_GT(incremental.size(), 500u);
}

// A word wider than a row breaks where one more code point would pass 211
// units: every piece fits (or is a single code point), and each piece with
// the first code point of the next is too wide.
TEST_F(TextLog, ALongWordBreaksWhereOneMoreCodePointWouldPassTheRowWidth) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    ASSERT_NE(SerifFont().getInfo().family, "");
    static unsigned size = 8;
    GetTextLogSeams().glyphs = []() -> GlyphTable& { return FontGlyphTable(SerifFont(), size, false); };
    // The widths as the text object itself measures them.
    const auto width = [](const sf::String& text) { return TextObjectWidth(SerifFont(), size, text); };
    std::string mixed;
    const char* pieces[] = {"AVAWAY", "To", "iiii", "\xC3\xA9", "\xE2\x82\xAC", "MMMMMMMM", "l", ".", "W", "fiffl", "\x01"};
    for (int i = 0; i < 600; ++i) mixed += pieces[(i * 7 + i / 5) % 11];
    struct Case {
        const char* what;
        std::string word;
        unsigned size;
    };
    const Case cases[] = {
        {"one letter", std::string(3000, 'm'), 8},
        {"narrow letters", std::string(3000, 'i'), 8},
        {"mixed letters with kerning pairs and several-byte code points", mixed, 8},
        {"the same at a larger size", mixed, 10},
        {"a word of a few rows", mixed.substr(0, 200), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size = c.size;
        ClearTextLog();
        AddTextLogLine("ab " + c.word + " cd", 1);
        std::vector<std::string> pieces = Rows();
        ASSERT_GE(pieces.size(), 3u);
        EXPECT_EQ(pieces.front(), "ab");
        pieces.erase(pieces.begin());
        // The next word follows the last piece when it fits there.
        std::string& last = pieces.back();
        if (last == "cd") {
            pieces.pop_back();
            EXPECT_GT(width(ToSfString(pieces.back() + " cd")), kTextLogRowWidth);
        } else {
            ASSERT_TRUE(last.ends_with(" cd"));
            last.resize(last.size() - 3);
        }
        std::string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            joined += pieces[i];
            const sf::String codePoints = ToSfString(pieces[i]);
            EXPECT_TRUE(codePoints.getSize() == 1 || width(codePoints) <= kTextLogRowWidth) << i;
            if (i + 1 == pieces.size()) continue;
            sf::String longer = codePoints;
            longer += ToSfString(pieces[i + 1])[0];
            EXPECT_GT(width(longer), kTextLogRowWidth) << i;
        }
        EXPECT_EQ(joined, c.word);
    }
}

TEST_F(TextLog, ALongWordIsMeasuredAboutOnceItsLengthInCodePoints) {
    // Two units a code point: a row holds 105 of them.
    GetTextLogSeams().glyphs = FixedWidthGlyphs<2>;
    for (const std::size_t length : {1000u, 4096u, 100000u}) {
        SCOPED_TRACE(length);
        ClearTextLog();
        const int64_t before = TextLogMeasuredCodePoints();
        AddTextLogLine(std::string(length, 'z'), 0);
        EXPECT_EQ(TextLogRowCount(), static_cast<int32_t>((length + 104) / 105));
        // As far as the word passes a row, whether it fits; then each code
        // point once, and the first of each row twice.
        EXPECT_EQ(TextLogMeasuredCodePoints() - before, int64_t(106 + length + (length - 1) / 105));
    }
}

TEST_F(TextLog, ANewLineBringsTheViewToTheNewestRowsUnlessTheThumbIsHeld) {
    AddLines(100);
    ScrollTextLogWheel(2);  // forward: six rows towards the older ones
    EXPECT_EQ(GetTextLogView().topRow, 60 - 6);
    AddTextLogLine("new", 1);
    EXPECT_EQ(GetTextLogView().topRow, 61);

    GetTextLogView().topRow = 10;
    GetTextLogView().thumbDragging = true;
    AddTextLogLine("newer", 1);
    EXPECT_EQ(GetTextLogView().topRow, 10);
}

TEST_F(TextLog, FortyRowsOrFewerDoNotScroll) {
    AddLines(40);
    EXPECT_EQ(TextLogMaxTop(), 0);
    PressTextLogArrow(1);
    ScrollTextLogWheel(-3);
    EXPECT_EQ(GetTextLogView().topRow, 0);
    EXPECT_FLOAT_EQ(TextLogThumbY(100), 156);
}

TEST_F(TextLog, AHeldArrowMovesOneRowAtOnceThenOnePer45Ms) {
    AddLines(200);
    GetTextLogView().topRow = 0;
    PressTextLogArrow(1);
    EXPECT_EQ(GetTextLogView().topRow, 1);
    struct Frame {
        uint64_t now;
        int32_t top;
    };
    // 0.25 s after the press the repeat starts: one row per 45 ms.
    for (const Frame f : {Frame{1249, 1}, Frame{1250, 1}, Frame{1295, 2}, Frame{1250 + 22 * 45, 23}}) {
        g_nowMs = f.now;
        RepeatTextLogArrow();
        EXPECT_EQ(GetTextLogView().topRow, f.top) << f.now;
    }
    GetTextLogView().downHeld = false;
    g_nowMs = 5000;
    RepeatTextLogArrow();
    EXPECT_EQ(GetTextLogView().topRow, 23);
    PressTextLogArrow(-1);
    PressTextLogArrow(-1);
    EXPECT_EQ(GetTextLogView().topRow, 21);
}

TEST_F(TextLog, TheWheelIgnoresASmallMoveBackJustAfterPushingAgainstAnEnd) {
    AddLines(100);  // at the newest rows: topRow 60
    ScrollTextLogWheel(-1);  // towards newer rows: pushes against the end
    EXPECT_EQ(GetTextLogView().topRow, 60);
    EXPECT_EQ(GetTextLogView().edgeDirection, 1);
    g_nowMs += 300;
    ScrollTextLogWheel(0.5f);  // a wobble back: ignored
    EXPECT_EQ(GetTextLogView().topRow, 60);
    EXPECT_FLOAT_EQ(GetTextLogView().wheelAccumulator, 0);
    ScrollTextLogWheel(1);  // a full notch scrolls
    EXPECT_EQ(GetTextLogView().topRow, 57);

    // Fractions wait for more movement.
    ScrollTextLogWheel(0.2f);
    EXPECT_EQ(GetTextLogView().topRow, 57);
    ScrollTextLogWheel(0.2f);
    EXPECT_EQ(GetTextLogView().topRow, 56);
}

TEST_F(TextLog, DraggingTheThumbBy470UnitsCoversTheWholeRange) {
    AddLines(140);  // maxTop 100
    GetTextLogView().topRow = 0;
    GetTextLogView().thumbDragging = true;
    GetTextLogView().thumbStartY = 200;
    GetTextLogView().thumbStartTop = 0;
    DragTextLogThumb(200 + 470);
    EXPECT_EQ(GetTextLogView().topRow, 100);
    EXPECT_FLOAT_EQ(TextLogThumbY(0), 56 + 469);
    DragTextLogThumb(200 + 47);
    EXPECT_EQ(GetTextLogView().topRow, 10);
    DragTextLogThumb(-1000);
    EXPECT_EQ(GetTextLogView().topRow, 0);
}

TEST_F(TextLog, ARewrapAfterAFontChangeAndTheLogoutClear) {
    AddTextLogLine("aaaaa bbbbb ccccc ddddd", 0);
    EXPECT_EQ(TextLogRowCount(), 2);
    GetTextLogSeams().glyphs = FixedWidthGlyphs<5>;
    EXPECT_EQ(TextLogRowCount(), 2);  // the rows stay until the font is said to have changed
    InvalidateTextLogRows();
    EXPECT_EQ(TextLogRowCount(), 2);  // and until the next frame's share
    EXPECT_EQ(ContinueTextLogRewrap(), 23);
    EXPECT_FALSE(IsTextLogRewrapping());
    EXPECT_EQ(TextLogRowCount(), 1);
    ClearTextLog();
    EXPECT_TRUE(GetTextLogLines().empty());
    EXPECT_EQ(TextLogRowCount(), 0);
    EXPECT_EQ(GetTextLogView().topRow, 0);
}

// The wrap as the text object measures it: each candidate row and each
// piece of a long word a text object of its own, as the log wrapped before
// the glyph tables.
TextLogRowList TextObjectWrap(const std::string& text, const sf::Font& font, unsigned size, TextLogKind kind) {
    const auto width = [&](const sf::String& s) { return TextObjectWidth(font, size, s); };
    const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    TextLogRowList rows;
    std::string row;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && white(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !white(text[i])) ++i;
        if (i == start) continue;
        const std::string word = text.substr(start, i - start);
        const std::string candidate = row.empty() ? word : row + " " + word;
        if (width(ToSfString(candidate)) <= kTextLogRowWidth) {
            row = candidate;
            continue;
        }
        if (!row.empty()) rows.push_back({row, kind});
        sf::String piece;
        for (const sf::Uint32 c : ToSfString(word)) {
            sf::String longer = piece;
            longer += c;
            if (!piece.isEmpty() && width(longer) > kTextLogRowWidth) {
                rows.push_back({ToUtf8String(piece), kind});
                longer = sf::String(c);
            }
            piece = longer;
        }
        row = ToUtf8String(piece);
    }
    if (!row.empty()) rows.push_back({row, kind});
    return rows;
}

TEST_F(TextLog, TheRowsFromTheGlyphTablesAreThoseOfTheTextObjectsMeasures) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const sf::Font* fonts[] = {&SerifFont(), &LoadedFont("DejaVuSans.ttf")};
    for (const sf::Font* font : fonts) ASSERT_NE(font->getInfo().family, "");
    std::string words, word;
    for (int i = 0; i < 512; ++i) words += std::string(1 + i % 9, char('a' + i % 26)) + (i % 5 == 0 ? "  " : " ");
    for (int i = 0; i < 1400; ++i) word += "AVWTo\xC3\xA9"[i % 6];
    const std::string texts[] = {
        "(Wanderer 12): shall we meet at the bank by the old bridge at dusk?",
        "You successfully made the item.",
        "How many do you want to drop?",
        "(Gaper): grrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr 12",
        "AVAWAY To Tea, WAVE Yo! LT Vo P. \"quoted\" (brackets) [and] {braces} 1234567890",
        "tabs\tand  several   blanks\n\nand line breaks\r\nbetween words",
        "\xC3\x89lodie \xC3\xA0 l'\xC3\xA9t\xC3\xA9, na\xC3\xAFve \xE2\x82\xAC 12 \xE2\x80\x94 \xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF",
        "broken \xC3 bytes \xFF\xFE and a cut \xE2\x82",
        words.substr(0, 4096),
        word.substr(0, 4096),
        "ab " + std::string(300, 'W') + " cd",
    };
    for (const sf::Font* font : fonts) {
        for (const unsigned size : {8u, 9u, 10u}) {
            static const sf::Font* current;
            static unsigned currentSize;
            current = font;
            currentSize = size;
            GetTextLogSeams().glyphs = []() -> GlyphTable& { return FontGlyphTable(*current, currentSize, false); };
            for (const std::string& text : texts) {
                SCOPED_TRACE(font->getInfo().family + " " + std::to_string(size) + ": " + text.substr(0, 40));
                ClearTextLog();
                AddTextLogLine(text, 1);
                EXPECT_EQ(GetTextLogRows(), TextObjectWrap(text, *font, size, 1));
                EXPECT_EQ(TextLogTextWidth(text), TextObjectWidth(*font, size, ToSfString(text)));
            }
        }
    }
}

// A font change with a full log of the longest lines: each frame wraps a
// share of the lines, the rows stay those of the old font (and the lines
// added meanwhile) until the last share, and then are those a rewrap at
// once gives; the shares together cost what that rewrap costs.
TEST_F(TextLog, ARewrapIsSpreadOverFramesOfABoundedShareEach) {
    std::string longLine;
    for (int i = 0; longLine.size() < 4096; ++i) longLine += std::string(1 + i % 12, char('a' + i % 26)) + " ";
    longLine.resize(4096);
    for (int i = 0; i < 500; ++i) AddTextLogLine(longLine.substr(std::size_t(i % 7)), i % 3);
    const TextLogRowList before = GetTextLogRows();

    GetTextLogSeams().glyphs = FixedWidthGlyphs<7>;
    InvalidateTextLogRows();
    // The most one line costs: a code point twice at most.
    constexpr int64_t kMostLineCost = 2 * 4096;
    int64_t total = 0;
    int frames = 0;
    while (IsTextLogRewrapping()) {
        ASSERT_LT(frames, 1000);
        const int64_t share = ContinueTextLogRewrap();
        ++frames;
        EXPECT_GT(share, 0);
        EXPECT_LT(share, kTextLogRewrapShare + kMostLineCost) << "frame " << frames;
        total += share;
        if (!IsTextLogRewrapping()) break;
        EXPECT_EQ(TextLogRowCount(), int32_t(before.size())) << "frame " << frames;
    }
    EXPECT_GE(frames, int(500 * 4000 / kTextLogRewrapShare));
    EXPECT_LE(frames, int(500 * 2 * 4096 / kTextLogRewrapShare) + 1);
    const TextLogRowList spread = GetTextLogRows();
    EXPECT_NE(spread, before);
    const int64_t measured = TextLogMeasuredCodePoints();
    RewrapTextLog();
    EXPECT_EQ(TextLogMeasuredCodePoints() - measured, total);
    EXPECT_EQ(GetTextLogRows(), spread);
}

// Lines added while a rewrap is under way: they show at once, push out the
// oldest, and the rows at the end are those of a rewrap at once.
TEST_F(TextLog, LinesAddedDuringARewrapShowAndEndInItsRows) {
    const std::string line(3000, 'x');
    for (int i = 0; i < 500; ++i) AddTextLogLine(line + " " + std::to_string(i), 0);
    GetTextLogSeams().glyphs = FixedWidthGlyphs<3>;
    InvalidateTextLogRows();
    ContinueTextLogRewrap();
    ASSERT_TRUE(IsTextLogRewrapping());
    int added = 0;
    while (IsTextLogRewrapping()) {
        ASSERT_LT(added, 2000);
        AddTextLogLine("new line " + std::to_string(added), 2);
        EXPECT_EQ(GetTextLogRows().back().text, "new line " + std::to_string(added));
        ++added;
        ContinueTextLogRewrap();
    }
    ASSERT_EQ(GetTextLogLines().size(), 500u);
    EXPECT_EQ(GetTextLogLines().front().text, line + " " + std::to_string(added));
    const TextLogRowList spread = GetTextLogRows();
    RewrapTextLog();
    EXPECT_EQ(GetTextLogRows(), spread);
    // A logout clear ends a rewrap under way.
    InvalidateTextLogRows();
    ClearTextLog();
    EXPECT_FALSE(IsTextLogRewrapping());
}

}  // namespace
