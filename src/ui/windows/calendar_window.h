#pragma once
// The calendar window (window 15): the game date and time the calendar keeps
// from the server's clock - the year, the month's moon by name, the day, the
// time of day - and a picture of the month's moon in its phase. Opening it
// asks the server for its clock, so that the date is fresh while it is
// shown. It handles no click of its own and has no reset (the session reset
// leaves it alone).
#include <string>

#include "data/calendar.h"
#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/window_content.h"

// "Waking Moon" ... "Sleeping Moon" for the game months 0 to 9, "Unknown
// Moon" for any other.
const char* MoonName(int gameMonth);
// The calendar's hour and minute, each at least two digits: "07:05".
std::string FormatClockTime(const GameCalendar& calendar);
std::string FormatClockTime();

// The content of the window whose top-left corner is (x, y): the body, the
// four lines (the first "Initializing Calendar..." until the server's time
// has arrived) and the moon picture stretched over 100 x 100 units.
WindowContent BuildCalendarWindowContent(float x, float y, const GameCalendar& calendar);

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kCalendarWindow>();
inline constexpr auto& DrawCalendarWindow = FramedDraw<kCalendarWindow>;
inline constexpr auto& IsCalendarWindowOpen = FramedIsOpen<kCalendarWindow>;
// Opening a closed window also sends the time-sync request.
inline constexpr auto& SetCalendarWindowOpen = FramedSetOpen<kCalendarWindow>;
inline constexpr auto& SetCalendarWindowPosition = FramedSetPosition<kCalendarWindow>;
inline constexpr auto& GetCalendarWindowRect = FramedGetRect<kCalendarWindow>;
