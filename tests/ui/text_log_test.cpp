// The text log's rows: word and hard breaks, eviction at 500 lines with the
// incremental wrap giving the rows of a full rewrap, and the scrolling of
// its window (arrows, thumb, wheel).
#include "ui/text_log.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include "support/x_display_hold.h"
#include "support/seam_guard.h"
#include "world/utf8_text.h"

namespace {
uint64_t g_nowMs = 1000;

class TextLog : public ::testing::Test {
protected:
    void SetUp() override {
        // Ten units per code point: a row holds 21 of them.
        GetTextLogSeams() = TextLogSeams{[](const sf::String& text) { return 10.f * static_cast<float>(text.getSize()); },
                                         [] { return g_nowMs; }};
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
    static sf::Font* font = new sf::Font();
    ASSERT_TRUE(font->loadFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    GetTextLogSeams().textWidth = [](const sf::String& text) {
        return sf::Text(text, *font, 8).getLocalBounds().width;
    };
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
    static sf::Font* font = new sf::Font();
    ASSERT_TRUE(font->loadFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    static unsigned size = 8;
    GetTextLogSeams().textWidth = [](const sf::String& text) { return sf::Text(text, *font, size).getLocalBounds().width; };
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
            EXPECT_GT(TextLogTextWidth(pieces.back() + " cd"), kTextLogRowWidth);
        } else {
            ASSERT_TRUE(last.ends_with(" cd"));
            last.resize(last.size() - 3);
        }
        std::string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            joined += pieces[i];
            const sf::String codePoints = ToSfString(pieces[i]);
            EXPECT_TRUE(codePoints.getSize() == 1 || TextLogTextWidth(pieces[i]) <= kTextLogRowWidth) << i;
            if (i + 1 == pieces.size()) continue;
            sf::String longer = codePoints;
            longer += ToSfString(pieces[i + 1])[0];
            EXPECT_GT(GetTextLogSeams().textWidth(longer), kTextLogRowWidth) << i;
        }
        EXPECT_EQ(joined, c.word);
    }
}

TEST_F(TextLog, ALongWordIsMeasuredAboutTwiceItsLengthInCodePoints) {
    // Two units a code point: a row holds 105 of them.
    static std::size_t measured = 0;
    GetTextLogSeams().textWidth = [](const sf::String& text) {
        measured += text.getSize();
        return 2.f * static_cast<float>(text.getSize());
    };
    for (const std::size_t length : {1000u, 4096u, 100000u}) {
        SCOPED_TRACE(length);
        ClearTextLog();
        measured = 0;
        AddTextLogLine(std::string(length, 'z'), 0);
        EXPECT_EQ(TextLogRowCount(), static_cast<int32_t>((length + 104) / 105));
        // The whole word once, whether it fits, then about two measures of each row.
        EXPECT_LE(measured, 4 * length);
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
    GetTextLogSeams().textWidth = [](const sf::String& text) { return 5.f * static_cast<float>(text.getSize()); };
    EXPECT_EQ(TextLogRowCount(), 2);  // the rows stay until the font is said to have changed
    InvalidateTextLogRows();
    EXPECT_EQ(TextLogRowCount(), 1);
    ClearTextLog();
    EXPECT_TRUE(GetTextLogLines().empty());
    EXPECT_EQ(TextLogRowCount(), 0);
    EXPECT_EQ(GetTextLogView().topRow, 0);
}

}  // namespace
