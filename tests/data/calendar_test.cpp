/*
 * Checks the game calendar, which turns server time in UTC seconds into a game date and clock, and
 * the civil date helpers it is tested with. All tests share one calendar: SetServerTime and
 * AdvanceServerTimeAt change it, and GetGameCalendar gives a reference through which later changes
 * show, so the fixture resets it before each test. The expected values fix the scale: ten real
 * seconds make a game minute, ten real minutes a game hour and four real hours a game day.
 */
#include <gtest/gtest.h>

#include "data/calendar.h"
#include "data/calendar_dates.h"

namespace {
// Meant for dates from 1970 on; an earlier one gives a negative sum, which the cast would wrap to
// a huge time.
uint64_t Utc(int64_t y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return static_cast<uint64_t>(DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s);
}

// Months count from 0 and days from 1, so the first day of a game year is month 0, day 1.
struct Expected {
    uint64_t time;
    int year, month, day, hour, minute;
};

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCalendar(); }
    // The time is printed with each mismatch, which tells the failing row of a table apart from
    // the others.
    static void Check(const Expected& e) {
        SetServerTime(e.time);
        const GameCalendar& c = GetGameCalendar();
        EXPECT_EQ(c.gameYear, e.year) << e.time;
        EXPECT_EQ(c.gameMonth, e.month) << e.time;
        EXPECT_EQ(c.gameDay, e.day) << e.time;
        EXPECT_EQ(c.gameHour, e.hour) << e.time;
        EXPECT_EQ(c.gameMinute, e.minute) << e.time;
    }
};
}  // namespace

TEST(CivilDate, KnownDaysAndRoundTrip) {
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(DaysFromCivil(2024, 2, 29) + 1, DaysFromCivil(2024, 3, 1));
    EXPECT_EQ(DaysFromCivil(2100, 2, 28) + 1, DaysFromCivil(2100, 3, 1));  // 2100 is no leap year
    // The limit is the first second of the year 3001, so the last second of 3000 is still below
    // it.
    EXPECT_EQ(DaysFromCivil(3001, 1, 1) * 86400, static_cast<int64_t>(kCalendarTimeLimit));
    // The range runs from 1967 to beyond 3000, and a step of 37 days lands on changing days of the
    // month.
    for (int64_t d = -1000; d < 400000; d += 37) {
        const CivilDate date = CivilFromDays(d);
        EXPECT_EQ(DaysFromCivil(date.year, date.month, date.day), d);
    }
}

TEST_F(CalendarTest, ResetState) {
    const GameCalendar& c = GetGameCalendar();
    const std::array<uint8_t, 10> phases = {29, 31, 28, 30, 29, 31, 29, 31, 28, 30};
    EXPECT_EQ(c.moonPhaseDays, phases);
    EXPECT_EQ(GetServerTime(), 0u);
    EXPECT_FALSE(c.requestMarked);
    EXPECT_EQ(c.requestMark, 0u);
}

// Each row sits on an edge of a unit or a game month. The game year turns on 10 March, so 9 March
// 2024 still belongs to 461. Month 0 runs from 10 March to 10 April, 32 real days of six game days
// each, hence its last day is 192.
TEST_F(CalendarTest, PeriodBoundaries) {
    const Expected cases[] = {
        {Utc(2024, 3, 10), 462, 0, 1, 0, 0},
        {Utc(2024, 3, 9, 23, 59, 59), 461, 9, 186, 23, 59},  // 8 Feb to 9 Mar 2024: 31 days
        {Utc(2024, 1, 1, 4), 461, 8, 2, 0, 0},
        {Utc(2024, 1, 1, 0, 10), 461, 8, 1, 1, 0},
        {Utc(2024, 1, 1, 0, 0, 10), 461, 8, 1, 0, 1},
        {Utc(2024, 12, 31, 23, 59, 59), 462, 7, 186, 23, 59},
        {Utc(2024, 2, 8), 461, 9, 1, 0, 0},
        {Utc(2024, 4, 11), 462, 1, 1, 0, 0},
        {Utc(2024, 4, 10, 23, 59, 50), 462, 0, 192, 23, 59},
        {Utc(2024, 5, 19), 462, 2, 1, 0, 0},
        {Utc(2024, 7, 1), 462, 3, 1, 0, 0},
        {Utc(2024, 8, 1), 462, 4, 1, 0, 0},
        {Utc(2024, 9, 10), 462, 5, 1, 0, 0},
        {Utc(2024, 10, 20), 462, 6, 1, 0, 0},
        {Utc(2024, 12, 1), 462, 7, 1, 0, 0},
        {Utc(2024, 11, 30, 23, 59, 59), 462, 6, 252, 23, 59},
    };
    for (const Expected& e : cases) Check(e);
}

// Noon on 29 February is 21.5 real days after 8 February: 126 game days for the whole ones, three
// for the twelve hours, and counting from 1 gives day 130.
TEST_F(CalendarTest, LeapYears) {
    // The game month that holds the end of February is one day longer in a leap year.
    Check({Utc(2024, 2, 29, 12), 461, 9, 130, 0, 0});
    Check({Utc(2024, 3, 9, 20), 461, 9, 186, 0, 0});
    Check({Utc(2023, 3, 9, 20), 460, 9, 180, 0, 0});
    Check({Utc(2100, 3, 9, 20), 537, 9, 180, 0, 0});
    Check({Utc(2000, 3, 9, 20), 437, 9, 186, 0, 0});
}

// Order matters here: the first check leaves the date of the last second of 3000, and times at or
// beyond the limit must still show it, although GetServerTime returns the new time. Time zero
// gives zeros throughout, even for the day.
TEST_F(CalendarTest, TimeZeroAndTheYear3000Bound) {
    Check({Utc(3000, 12, 31, 23, 59, 59), 1438, 7, 186, 23, 59});
    SetServerTime(kCalendarTimeLimit);  // 3001-01-01: beyond the calendar
    const GameCalendar& c = GetGameCalendar();
    EXPECT_EQ(c.gameYear, 1438);
    EXPECT_EQ(c.gameMonth, 7);
    EXPECT_EQ(c.gameDay, 186);
    SetServerTime(UINT64_MAX);
    EXPECT_EQ(c.gameYear, 1438);
    EXPECT_EQ(c.gameMinute, 59);
    EXPECT_EQ(GetServerTime(), UINT64_MAX);
    SetServerTime(0);
    EXPECT_EQ(c.gameYear, 0);
    EXPECT_EQ(c.gameMonth, 0);
    EXPECT_EQ(c.gameDay, 0);
    EXPECT_EQ(c.gameHour, 0);
    EXPECT_EQ(c.gameMinute, 0);
}

TEST_F(CalendarTest, AdvanceKeepsTheLeftOverMilliseconds) {
    SetServerTime(Utc(2024, 3, 10));
    const GameCalendar& c = GetGameCalendar();
    // Copied, because c is a reference and its syncTickMs moves with every second that is added.
    const uint64_t tick = c.syncTickMs;
    AdvanceServerTimeAt(tick + 2500);
    EXPECT_EQ(GetServerTime(), Utc(2024, 3, 10) + 2);
    // Of the 2500 ms two whole seconds are used. The tick moves by 2000 only, so the other 500 ms
    // count towards the next second.
    EXPECT_EQ(c.syncTickMs, tick + 2000);
    AdvanceServerTimeAt(tick + 2999);
    EXPECT_EQ(GetServerTime(), Utc(2024, 3, 10) + 2);
    AdvanceServerTimeAt(tick + 3000);
    EXPECT_EQ(GetServerTime(), Utc(2024, 3, 10) + 3);
    AdvanceServerTimeAt(tick + 10000);
    EXPECT_EQ(c.gameMinute, 1);  // ten seconds make a game minute
    AdvanceServerTimeAt(tick);   // a clock reading from the past changes nothing
    EXPECT_EQ(GetServerTime(), Utc(2024, 3, 10) + 10);
}

// While the server time is zero the tick still moves, but no seconds are added to the time.
TEST_F(CalendarTest, AdvanceWithoutServerTimeFollowsTheClock) {
    AdvanceServerTimeAt(123456);
    EXPECT_EQ(GetGameCalendar().syncTickMs, 123456u);
    EXPECT_EQ(GetServerTime(), 0u);
}

TEST_F(CalendarTest, TimeRequestIsDue) {
    EXPECT_TRUE(IsTimeRequestDue());
    MarkTimeRequest();  // no server time: nothing is marked
    EXPECT_FALSE(GetGameCalendar().requestMarked);
    EXPECT_TRUE(IsTimeRequestDue());
    SetServerTime(1009);
    EXPECT_TRUE(IsTimeRequestDue());
    MarkTimeRequest();
    // The mark is kept in whole tens of seconds, so 1009 is stored as 100. At 1049 four tens have
    // passed and no request is due; at 1050 it is five.
    EXPECT_EQ(GetGameCalendar().requestMark, 100u);
    SetServerTime(1049);
    EXPECT_FALSE(IsTimeRequestDue());
    SetServerTime(1050);
    EXPECT_TRUE(IsTimeRequestDue());
}

// The phase is (day - 1) / days per phase, held at 7: in month 4, day 58 gives 57 / 29 = 1 and day
// 59 gives 2. Day 0 and months past 9 give phase 0.
TEST_F(CalendarTest, MoonPhases) {
    // Month 0 lasts 29 days a phase, month 1 31, month 2 28, month 4 29.
    const struct {
        uint8_t month;
        uint16_t day;
        int phase;
    } rows[] = {
        {0, 1, 0},  {0, 29, 0},  {0, 30, 1},  {1, 217, 6}, {1, 218, 7},   {2, 500, 7},    {4, 1, 0},
        {4, 29, 0}, {4, 30, 1},  {4, 58, 1},  {4, 59, 2},  {4, 203, 6},   {4, 204, 7},    {4, 9999, 7},
        {1, 31, 0}, {1, 32, 1},  {4, 0, 0},   {10, 500, 0}, {255, 500, 0},
    };
    for (const auto& row : rows) {
        // A copy, so the rows leave the shared calendar alone but keep its table of phase lengths.
        GameCalendar c = GetGameCalendar();
        c.gameMonth = row.month;
        c.gameDay = row.day;
        // The month is a uint8_t, which a stream would print as a character without the int.
        EXPECT_EQ(MoonPhaseOf(c), row.phase) << int(row.month) << " " << row.day;
    }
}
