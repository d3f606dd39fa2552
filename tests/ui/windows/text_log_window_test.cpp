// The text log window's own events and drawing, through the game screen as
// the player's mouse reaches it: its two arrows and its thumb answer a press
// inside their rectangles only, the thumb drags the view, the wheel scrolls
// while the pointer is inside the window and nowhere else; drawn under Xvfb
// from the stand-in asset folder, each row takes its kind's colour, a held
// arrow shows its pressed picture and the thumb shows only when there is
// something to scroll.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

#include "data/graphics_tables.h"
#include "data/layout_rects.h"
#include "support/drawing_assets.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "ui/screen/game_screen_fixture.h"
#include "ui/text_log.h"
#include "ui/windows/text_log_window.h"
#include "world/texture_sheets.h"

namespace {
// The window's top-left corner; it reaches down to y + 577 = 599.
constexpr int kX = 100;
constexpr int kY = 22;
uint64_t g_nowMs = 1000;

class TextLogWindow : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        InitPictureTables(0, 0, 0);
        g_nowMs = 1000;
        GetTextLogSeams().nowMs = [] { return g_nowMs; };
        ClearTextLog();
        GetTextLogView() = TextLogView{};
        SetTextLogWindowOpen(true);
        SetTextLogWindowPosition(kX, kY);
    }
    void TearDown() override {
        ClearTextLog();
        GetTextLogView() = TextLogView{};
        GameScreenTest::TearDown();
    }
    // Lines of one short word each: one row per line.
    static void AddRows(int count, TextLogKind kind = 1) {
        for (int i = 0; i < count; ++i) AddTextLogLine("row" + std::to_string(i), kind);
    }
    static int32_t Top() { return GetTextLogView().topRow; }
    void Wheel(int x, int y, float delta) { Send(WheelEvent(x, y, delta)); }

private:
    SeamGuard<TextLogSeams> seams_{GetTextLogSeams()};
};
}  // namespace

TEST_F(TextLogWindow, TheArrowsAndTheThumbTakeAPressInsideTheirRectanglesOnly) {
    AddRows(100);  // 60 rows above the newest 40
    struct Case {
        const char* what;
        int x, y;  // from the window's corner
        int32_t top;  // from 30
        bool up, down, thumb;
    };
    // With the view at row 30 of 60 the thumb's top lies at 14 + 56 + 234.5.
    const Case cases[] = {
        {"up arrow, top left corner", 221, 55, 29, true, false, false},
        {"up arrow, bottom right corner", 236, 70, 29, true, false, false},
        {"left of the arrows", 220, 60, 30, false, false, false},
        {"right of the arrows", 237, 60, 30, false, false, false},
        {"just below the up arrow", 228, 71, 30, false, false, false},
        {"down arrow, top left corner", 221, 555, 31, false, true, false},
        {"down arrow, bottom right corner", 236, 570, 31, false, true, false},
        {"just above the down arrow", 228, 554, 30, false, false, false},
        {"thumb, top", 228, 305, 30, false, false, true},
        {"thumb, bottom", 228, 320, 30, false, false, true},
        {"just above the thumb", 228, 304, 30, false, false, false},
        {"just below the thumb", 228, 321, 30, false, false, false},
        {"the body beside the rows", 100, 300, 30, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetTextLogView().topRow = 30;
        Press(kX + c.x, kY + c.y);
        EXPECT_EQ(Top(), c.top);
        EXPECT_EQ(GetTextLogView().upHeld, c.up);
        EXPECT_EQ(GetTextLogView().downHeld, c.down);
        EXPECT_EQ(GetTextLogView().thumbDragging, c.thumb);
        Release(kX + c.x, kY + c.y);
        EXPECT_FALSE(GetTextLogView().upHeld || GetTextLogView().downHeld || GetTextLogView().thumbDragging);
    }

    // The arrows stop at the ends.
    GetTextLogView().topRow = 0;
    Press(kX + 228, kY + 60);
    Release(kX + 228, kY + 60);
    EXPECT_EQ(Top(), 0);
    GetTextLogView().topRow = 60;
    Press(kX + 228, kY + 560);
    Release(kX + 228, kY + 560);
    EXPECT_EQ(Top(), 60);
}

TEST_F(TextLogWindow, TheThumbDraggedMovesTheViewAndTheReleaseEndsTheDrag) {
    AddRows(100);
    GetTextLogView().topRow = 30;
    const int grip = kY + 310;
    Move(kX + 228, grip + 100);  // no drag without the press
    EXPECT_EQ(Top(), 30);
    Press(kX + 228, grip);
    Move(kX + 228, grip + 235);  // half of 470 units: half the range
    EXPECT_EQ(Top(), 60);
    Move(kX + 228, grip - 47);  // a tenth of the range up
    EXPECT_EQ(Top(), 24);
    Move(kX + 228, grip - 400);
    EXPECT_EQ(Top(), 0);
    Release(kX + 228, grip - 400);
    EXPECT_FALSE(GetTextLogView().thumbDragging);
    Move(kX + 228, grip);
    EXPECT_EQ(Top(), 0);
    // The window itself stayed where it was.
    EXPECT_FLOAT_EQ(GetTextLogWindowRect().x, kX);
    EXPECT_FLOAT_EQ(GetTextLogWindowRect().y, kY);
}

TEST_F(TextLogWindow, TheWheelScrollsOnlyWithThePointerInsideTheWindow) {
    AddRows(100);
    struct Case {
        const char* what;
        int x, y;
        int32_t top;  // from 30, one wheel unit away from the player
    };
    const Case cases[] = {
        {"over the rows", kX + 50, kY + 300, 27},
        {"on the title bar", kX + 100, kY + 5, 27},
        {"top left corner", kX, kY, 27},
        {"bottom right corner", kX + 238, kY + 577, 27},
        {"left of the window", kX - 1, kY + 300, 30},
        {"right of the window", kX + 239, kY + 300, 30},
        {"over the menu bar above it", kX + 50, kY - 2, 30},
        {"far away", 600, 300, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetTextLogView().topRow = 30;
        Wheel(c.x, c.y, 1.0f);
        EXPECT_EQ(Top(), c.top);
    }
    // Towards the player scrolls to newer rows.
    GetTextLogView().topRow = 30;
    Wheel(kX + 50, kY + 300, -2.0f);
    EXPECT_EQ(Top(), 36);
}

TEST_F(TextLogWindow, AClosedWindowTakesNoPressAndNoWheel) {
    AddRows(100);
    SetTextLogWindowOpen(false);
    GetTextLogView().topRow = 30;
    Press(kX + 228, kY + 60);
    Release(kX + 228, kY + 60);
    Wheel(kX + 50, kY + 300, 1.0f);
    EXPECT_EQ(Top(), 30);
    EXPECT_FALSE(GetTextLogView().upHeld);
}

namespace {
const sf::Color kClear(10, 60, 20);
bool Blue(sf::Color c) { return c.b > 150 && c.r < 90 && c.g < 90; }
bool Red(sf::Color c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool Black(sf::Color c) { return c.r < 60 && c.g < 60 && c.b < 60; }

class TextLogWindowDrawn : public TextLogWindow {
protected:
    static void SetUpTestSuite() { ready_ = assets_.Load({SHEET_MAIN_WINDOWS, SHEET_ICONS}); }
    static void TearDownTestSuite() { assets_.Release(); }
    void SetUp() override {
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "needs build/drevin-assets";
        TextLogWindow::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(ready_) << "the stand-in assets did not load";
        ASSERT_TRUE(target_.create(800, 600));
    }
    sf::Image Frame() {
        target_.clear(kClear);
        DrawTextLogWindow(target_);
        return ReadPixels(target_);
    }
    // The pixels of row i's text band that pass the test.
    static PixelBox RowPixels(const sf::Image& image, int row, PixelTest test) {
        return FindPixels(image, AreaRect{kX + 6.0f, kY + 56.0f + 13.0f * float(row), 150, 13}, test);
    }
    sf::RenderTexture target_;
    static inline StandInDrawingAssets assets_;
    static inline bool ready_ = false;
};
}  // namespace

TEST_F(TextLogWindowDrawn, EachRowTakesTheColourOfItsKind) {
    const sf::Image empty = Frame();
    for (int row = 0; row < 4; ++row) ASSERT_TRUE(RowPixels(empty, row, Black).Empty()) << "the body at row " << row;
    AddTextLogLine("Hello there", 0);
    AddTextLogLine("You feel better", 1);
    AddTextLogLine("You are hungry", 2);
    AddTextLogLine("Of a kind unknown", 7);  // drawn like speech
    const sf::Image image = Frame();
    struct Expected {
        bool black, blue, red;
    };
    const Expected expected[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, false, false}};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(!RowPixels(image, row, Black).Empty(), expected[row].black);
        EXPECT_EQ(!RowPixels(image, row, Blue).Empty(), expected[row].blue);
        EXPECT_EQ(!RowPixels(image, row, Red).Empty(), expected[row].red);
    }
    EXPECT_TRUE(RowPixels(image, 4, Black).Empty());
}

TEST_F(TextLogWindowDrawn, AHeldArrowShowsItsPressedPictureAndTheThumbShowsWhenThereIsMoreThanAView) {
    constexpr int kUpPressed = kTextLogUpArrowPressedPicture, kDownPressed = kTextLogDownArrowPressedPicture;
    constexpr int kThumb = kTextLogThumbPicture, kThumbDragged = kTextLogThumbDraggedPicture;
    AddRows(40);
    const sf::Image fits = Frame();
    const float thumbY = TextLogThumbY(kY + 14.0f);
    EXPECT_FALSE(ShowsButtonPicture(fits, kX + 221, thumbY, kThumb)) << "no thumb with 40 rows";

    AddRows(60);  // 100 rows, the view at the newest
    GetTextLogView().topRow = 30;
    const sf::Image rest = Frame();
    EXPECT_FALSE(ShowsButtonPicture(rest, kX + 221, kY + 55, kUpPressed));
    EXPECT_FALSE(ShowsButtonPicture(rest, kX + 221, kY + 555, kDownPressed));
    EXPECT_TRUE(ShowsButtonPicture(rest, kX + 221, TextLogThumbY(kY + 14.0f), kThumb));

    Press(kX + 228, kY + 60);
    EXPECT_TRUE(ShowsButtonPicture(Frame(), kX + 221, kY + 55, kUpPressed));
    Release(kX + 228, kY + 60);
    Press(kX + 228, kY + 560);
    EXPECT_TRUE(ShowsButtonPicture(Frame(), kX + 221, kY + 555, kDownPressed));
    Release(kX + 228, kY + 560);
    const float thumbTop = TextLogThumbY(kY + 14.0f);
    Press(kX + 228, int(thumbTop) + 8);
    EXPECT_TRUE(ShowsButtonPicture(Frame(), kX + 221, thumbTop, kThumbDragged));
    Release(kX + 228, int(thumbTop) + 8);
    EXPECT_FALSE(ShowsButtonPicture(rest, kX + 221, thumbTop, kThumbDragged));
}

TEST_F(TextLogWindowDrawn, AFontChangeIsWrappedAgainOverTheFramesTheWindowDraws) {
    std::string line;
    for (int i = 0; line.size() < 2000; ++i) line += std::string(1 + i % 9, char('a' + i % 26)) + " ";
    for (int i = 0; i < 500; ++i) AddTextLogLine(line, i % 3);
    InvalidateTextLogRows();
    int frames = 0;
    while (IsTextLogRewrapping() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(IsTextLogRewrapping());
    EXPECT_GT(frames, 1);
    const TextLogRowList drawn = GetTextLogRows();
    RewrapTextLog();
    EXPECT_EQ(GetTextLogRows(), drawn);
}
