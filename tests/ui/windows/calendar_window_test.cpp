// The calendar window's content: the four lines before and after the
// server's time has arrived, the moon names, the clock's digits, and the
// moon picture of the month in its phase at the phase boundaries.
#include <gtest/gtest.h>

#include "data/layout_rects.h"
#include "info_windows_fixture.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "support/seam_guard.h"
#include "ui/windows/calendar_window.h"

namespace {
using Lines = std::vector<std::string>;
constexpr float kX = 500;
constexpr float kY = 300;
// The content starts 14 units below the window's top, at y 314 here, so the first text line, 27
// units into it, is expected at 341.
constexpr float kBody = kY + 14;

// Builds a record on a copy of the freshly reset calendar: the phase lengths are the reset's, and
// the stored calendar keeps none of the values set here.
GameCalendar Calendar(uint16_t year, uint8_t month, uint16_t day, uint8_t hour, uint8_t minute) {
    ResetCalendar();
    GameCalendar c = GetGameCalendar();
    c.serverTime = 1700000000;
    c.gameYear = year;
    c.gameMonth = month;
    c.gameDay = day;
    c.gameHour = hour;
    c.gameMinute = minute;
    return c;
}

class CalendarContent : public InfoWindowTest {
protected:
    // The calendar is shared by the whole test program, so it is put back for the next test before
    // the base fixture cleans up.
    void TearDown() override {
        ResetCalendar();
        InfoWindowTest::TearDown();
    }
};

TEST_F(CalendarContent, BeforeTheServersTimeTheFirstLineWaitsAndTheRestShowTheReset) {
    ResetCalendar();
    const WindowContent content = BuildCalendarWindowContent(kX, kY, GetGameCalendar());
    EXPECT_EQ(WordsOf(content), (Lines{"Initializing Calendar...", "Waking Moon", "0", "00:00"}));
    const std::vector<ContentText> texts = TextsOf(content);
    const float tops[] = {27, 45, 63, 81};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].x, kX + 40);
        EXPECT_EQ(texts[i].y, kBody + tops[i]);
        EXPECT_EQ(texts[i].colour, sf::Color(32, 32, 32));
    }
    const std::vector<ContentPicture> pictures = PicturesOf(content);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].sheet, SHEET_MAIN_WINDOWS);
    EXPECT_EQ(pictures[0].source, (PixelRect{870, 212, 238, 100}));
    EXPECT_EQ(pictures[0].y, kBody);
}

TEST_F(CalendarContent, TheDateTheTimeAndTheMoonOfTheMonth) {
    const WindowContent content = BuildCalendarWindowContent(kX, kY, Calendar(438, 4, 30, 9, 3));
    EXPECT_EQ(WordsOf(content), (Lines{"438", "Harvest Moon", "30", "09:03"}));
    // Picture 0 is the window's body and picture 1 the moon; at() throws when no moon was drawn,
    // instead of reading past the end.
    const ContentPicture moon = PicturesOf(content).at(1);
    EXPECT_EQ(moon.sheet, SHEET_MOONS);
    EXPECT_EQ(moon.source, GetMoonSpriteRect(4, 1));
    // The cells of a 512 x 640 sheet are 64 x 64: stretched to 100 x 100.
    EXPECT_EQ(moon.source, (PixelRect{64, 256, 64, 64}));
    EXPECT_EQ(moon.x, kX + 138);
    EXPECT_EQ(moon.y, kBody);
    // The scale is checked through the drawn size: a 64 pixel cell needs 100 / 64 = 1.5625 to fill
    // 100 units.
    EXPECT_FLOAT_EQ(moon.scaleX * float(moon.source.width), 100);
    EXPECT_FLOAT_EQ(moon.scaleY * float(moon.source.height), 100);
}

TEST_F(CalendarContent, TheMoonsPhaseAtItsBoundaries) {
    // Month 4 turns at days 30, 59 and 204, as phases of 29 days counted from day 1 do: (58 - 1) /
    // 29 is 1, (59 - 1) / 29 is 2. Month 1 turns at day 32, after 31 days. Day 999 stays in the
    // last phase, 7, and months past 9 give phase 0.
    const struct {
        uint8_t month;
        uint16_t day;
        int phase;
    } rows[] = {{4, 1, 0},   {4, 29, 0},  {4, 30, 1},  {4, 58, 1},  {4, 59, 2}, {4, 203, 6}, {4, 204, 7},
                {4, 999, 7}, {1, 31, 0},  {1, 32, 1},  {0, 0, 0},   {9, 270, 7}, {10, 500, 0}, {255, 500, 0}};
    for (const auto& row : rows) {
        const GameCalendar c = Calendar(1, row.month, row.day, 0, 0);
        // The month is a uint8_t, which a stream would print as a character without the cast.
        EXPECT_EQ(MoonPhaseOf(c), row.phase) << int(row.month) << " " << row.day;
        // A month past the last shows the last month's first cell.
        const int moonRow = row.month > 9 ? 9 : row.month;
        EXPECT_EQ(PicturesOf(BuildCalendarWindowContent(kX, kY, c)).at(1).source, GetMoonSpriteRect(moonRow, row.phase));
    }
}

// The phase comes from the phase lengths of the record the window is given,
// not from the calendar the frame loop keeps.
TEST_F(CalendarContent, TheMoonsPhaseFollowsThePhaseLengthsOfTheGivenCalendar) {
    GameCalendar c = Calendar(1, 4, 25, 0, 0);
    // With phases of 10 days, day 25 is in phase (25 - 1) / 10 = 2; the reset's lengths would
    // leave it in phase 0.
    c.moonPhaseDays.fill(10);
    EXPECT_EQ(MoonPhaseOf(c), 2);
    EXPECT_EQ(PicturesOf(BuildCalendarWindowContent(kX, kY, c)).at(1).source, GetMoonSpriteRect(4, 2));
    // A phase length of 0 gives phase 0 and must not be divided by.
    c.moonPhaseDays[4] = 0;
    EXPECT_EQ(MoonPhaseOf(c), 0);
}

TEST_F(CalendarContent, MoonNamesAndTheClock) {
    const char* names[] = {"Waking Moon", "Growing Moon", "Bleeding Moon", "Red Moon",      "Harvest Moon",
                           "Dancing Moon", "Lucky Moon",  "Blue Moon",     "Fighting Moon", "Sleeping Moon"};
    for (int m = 0; m < 10; ++m) EXPECT_STREQ(MoonName(m), names[m]);
    EXPECT_STREQ(MoonName(10), "Unknown Moon");
    EXPECT_STREQ(MoonName(255), "Unknown Moon");
    EXPECT_STREQ(MoonName(-1), "Unknown Moon");
    const struct {
        // Each part is padded to two digits but neither cut nor limited, so 100 and 255 come out
        // whole.
        uint8_t hour, minute;
        const char* text;
    } clocks[] = {{7, 5, "07:05"}, {9, 3, "09:03"}, {23, 59, "23:59"}, {0, 0, "00:00"}, {100, 255, "100:255"}};
    for (const auto& c : clocks) EXPECT_EQ(FormatClockTime(Calendar(1, 0, 1, c.hour, c.minute)), c.text);
    // Month 12 has no name, though its picture falls back to the last month's row.
    EXPECT_EQ(WordsOf(BuildCalendarWindowContent(kX, kY, Calendar(1, 12, 1, 0, 0))).at(1), "Unknown Moon");
}

TEST_F(CalendarContent, AMoonSheetThatDidNotLoadShowsNoMoon) {
    InitMoonCells(0, 0);
    EXPECT_EQ(PicturesOf(BuildCalendarWindowContent(kX, kY, Calendar(1, 4, 30, 0, 0))).size(), 1u);
    // The sheet is 8 cells wide and 10 high, so in whole numbers 7 / 8 and 9 / 10 are both 0, and
    // the moon is left out as for a missing sheet.
    InitMoonCells(7, 9);  // cells of 0 x 0 pixels
    EXPECT_EQ(PicturesOf(BuildCalendarWindowContent(kX, kY, Calendar(1, 4, 30, 0, 0))).size(), 1u);
}

// The request types sent so far, kept in a static because the seam's lambda captures nothing; a
// test clears the list before it counts.
std::vector<uint16_t>& Sent() {
    static std::vector<uint16_t> sent;
    return sent;
}

TEST_F(CalendarContent, OpeningAClosedWindowAsksForTheServersClockOnce) {
    SeamGuard<RequestSeams> requests(GetRequestSeams());
    GetRequestSeams() = {[](NetworkMessage message) {
                             Sent().push_back(message.type);
                             return true;
                         },
                         [] { return true; }};
    Sent().clear();
    // Starting from a closed window makes the next call a real opening, whatever state the window
    // was in before.
    SetCalendarWindowOpen(false);
    EXPECT_TRUE(Sent().empty());
    SetCalendarWindowOpen(true);
    // The window is already open, so this second call sends nothing; only the change from closed
    // to open asks.
    SetCalendarWindowOpen(true);
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{TimeSyncRequest}));
    SetCalendarWindowOpen(false);
    SetCalendarWindowOpen(true);
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{TimeSyncRequest, TimeSyncRequest}));
    SetCalendarWindowOpen(false);
    // Without a connection the request is dropped and the window opens all the same.
    GetRequestSeams().hasSession = [] { return false; };
    SetCalendarWindowOpen(true);
    EXPECT_TRUE(IsCalendarWindowOpen());
    // Still the two requests from before: the opening without a session never reached the sending
    // seam.
    EXPECT_EQ(Sent().size(), 2u);
    // The open state outlives the test, so the window is left closed.
    SetCalendarWindowOpen(false);
}

}  // namespace
