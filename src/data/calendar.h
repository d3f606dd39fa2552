// The game calendar: the server's clock, advanced between server messages with
// our own millisecond clock, and the game date and time derived from it.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kGameMonthCount = 10;

struct GameCalendar {
    std::array<uint8_t, kGameMonthCount> moonPhaseDays{};  // game days of one moon phase
    uint8_t gameMonth = 0;   // 0 to 9
    uint8_t gameHour = 0;    // 0 to 23
    uint8_t gameMinute = 0;  // 0 to 59
    uint64_t serverTime = 0;  // seconds since 1970-01-01 00:00 UTC; 0 = not known yet
    uint16_t gameYear = 0;
    uint16_t gameDay = 0;     // from 1
    bool requestMarked = false;
    uint64_t syncTickMs = 0;   // the NowMs value that serverTime corresponds to
    uint64_t requestMark = 0;  // serverTime / 10 when the last time-sync request went out
};

// Times from 3001-01-01 00:00:00 UTC on are not turned into dates: the game
// fields keep their values.
inline constexpr uint64_t kCalendarTimeLimit = 32535216000ULL;

const GameCalendar& GetGameCalendar();

void ResetCalendar();
uint64_t GetServerTime();
void SetServerTime(uint64_t seconds);
// Called once per frame: whole seconds passed since the last sync tick are added.
void AdvanceServerTime();
// The same step with the clock reading given: AdvanceServerTime passes NowMs.
void AdvanceServerTimeAt(uint64_t nowMs);
void RecomputeCalendar();
void MarkTimeRequest();
bool IsTimeRequestDue();

// The moon phase 0 to 7 the calendar window shows for the record's game
// month and day: days 1 to t of a month whose phase lasts t days (the
// record's moonPhaseDays) show phase 0, the next t days phase 1, and from day
// 7t + 1 on phase 7. A month outside 0 to 9, a day before 1 or a phase length
// of 0 show phase 0.
int MoonPhaseOf(const GameCalendar& calendar);
