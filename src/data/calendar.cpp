/*
 * Runs the server's clock between its messages and derives the game date from it. SetServerTime
 * stores the seconds and the local tick they arrived at; AdvanceServerTime adds the whole seconds
 * passed since that tick, and both have RecomputeCalendar rewrite the date fields. A server time
 * of 0 means none is known: the clock stands still, the date is all zeros and a time request is
 * due.
 */
#include "data/calendar.h"

#include <algorithm>

#include "data/calendar_dates.h"
#include "shell/base/clock.h"

namespace {
GameCalendar g_calendar;

const std::array<uint8_t, kGameMonthCount> kMoonPhaseDays = {29, 31, 28, 30, 29, 31, 29, 31, 28, 30};

// The real UTC date on which each game month begins, every real year.
struct PeriodStart {
    uint8_t gameMonth;
    int realMonth;
    int realDay;
};
// Must stay in date order and begin on 1 January, so that each date finds a row within its own
// real year.
const std::array<PeriodStart, 10> kPeriods = {{
    {8, 1, 1},
    {9, 2, 8},
    {0, 3, 10},
    {1, 4, 11},
    {2, 5, 19},
    {3, 7, 1},
    {4, 8, 1},
    {5, 9, 10},
    {6, 10, 20},
    {7, 12, 1},
}};
// Rows 0 and 1 (1 January to 9 March) still belong to the previous game year.
constexpr int kFirstRowOfGameYear = 2;

constexpr uint64_t kSecondsPerDay = 86400;
constexpr uint64_t kSecondsPerGameDay = 14400;
constexpr uint64_t kSecondsPerGameHour = 600;
constexpr uint64_t kSecondsPerGameMinute = 10;
constexpr uint64_t kTimeRequestInterval = 5;  // in tens of seconds
}  // namespace

const GameCalendar& GetGameCalendar() { return g_calendar; }

void ResetCalendar() {
    g_calendar = GameCalendar{};
    g_calendar.moonPhaseDays = kMoonPhaseDays;
    g_calendar.syncTickMs = NowMs();
}

uint64_t GetServerTime() { return g_calendar.serverTime; }

void SetServerTime(uint64_t seconds) {
    g_calendar.serverTime = seconds;
    g_calendar.syncTickMs = NowMs();
    RecomputeCalendar();
}

void AdvanceServerTime() { AdvanceServerTimeAt(NowMs()); }

void AdvanceServerTimeAt(uint64_t now) {
    if (g_calendar.serverTime == 0) {
        g_calendar.syncTickMs = now;
        return;
    }
    // Also keeps the unsigned subtraction below from wrapping if the tick is behind.
    if (now <= g_calendar.syncTickMs) return;
    const uint64_t seconds = (now - g_calendar.syncTickMs) / 1000;
    if (seconds == 0) return;
    g_calendar.serverTime += seconds;
    // The part of a second left over counts towards the next second.
    g_calendar.syncTickMs += seconds * 1000;
    RecomputeCalendar();
}

void RecomputeCalendar() {
    GameCalendar& c = g_calendar;
    if (c.serverTime == 0) {
        c.gameYear = 0;
        c.gameMonth = 0;
        c.gameDay = 0;
        c.gameHour = 0;
        c.gameMinute = 0;
        return;
    }
    // From the limit on, the date fields keep their last values while the server time counts on.
    if (c.serverTime >= kCalendarTimeLimit) return;

    const int64_t days = static_cast<int64_t>(c.serverTime / kSecondsPerDay);
    const CivilDate date = CivilFromDays(days);
    int row = 0;
    // The last row that begins on or before the date wins: 15 May passes 11 April but not 19 May,
    // so it falls in game month 1.
    for (int i = 0; i < static_cast<int>(kPeriods.size()); ++i) {
        const PeriodStart& p = kPeriods[static_cast<std::size_t>(i)];
        if (p.realMonth < date.month || (p.realMonth == date.month && p.realDay <= date.day)) row = i;
    }
    const PeriodStart& period = kPeriods[static_cast<std::size_t>(row)];
    c.gameMonth = period.gameMonth;
    // 9 March 2024 is still in game year 461; 10 March begins 462.
    const int64_t year = date.year - (row < kFirstRowOfGameYear ? 1563 : 1562);
    c.gameYear = static_cast<uint16_t>(std::clamp<int64_t>(year, 0, 65535));

    const uint64_t start =
        static_cast<uint64_t>(DaysFromCivil(date.year, period.realMonth, period.realDay)) * kSecondsPerDay;
    // Cannot wrap, since the chosen row begins on or before today. For example, 100,000 s into a
    // period is day 7, 22:40.
    const uint64_t elapsed = c.serverTime - start;
    c.gameDay = static_cast<uint16_t>(elapsed / kSecondsPerGameDay + 1);
    c.gameHour = static_cast<uint8_t>((elapsed % kSecondsPerGameDay) / kSecondsPerGameHour);
    c.gameMinute = static_cast<uint8_t>((elapsed % kSecondsPerGameHour) / kSecondsPerGameMinute);
}

void MarkTimeRequest() {
    if (g_calendar.serverTime == 0) return;
    g_calendar.requestMarked = true;
    g_calendar.requestMark = g_calendar.serverTime / 10;
}

bool IsTimeRequestDue() {
    const GameCalendar& c = g_calendar;
    if (c.serverTime == 0 || !c.requestMarked) return true;
    // Both sides count in tens of seconds, so the wait varies: marked at 1000 or at 1009, the
    // request is due at 1050, after 50 or 41 s.
    return c.serverTime / 10 >= c.requestMark + kTimeRequestInterval;
}

int MoonPhaseOf(const GameCalendar& calendar) {
    const int month = calendar.gameMonth;
    const int day = calendar.gameDay;
    if (month >= kGameMonthCount || day < 1) return 0;
    const int length = calendar.moonPhaseDays[static_cast<std::size_t>(month)];
    if (length == 0) return 0;
    // With a length of 29, day 29 is phase 0, day 30 phase 1, and day 204 onwards phase 7.
    return std::min(7, (day - 1) / length);
}
