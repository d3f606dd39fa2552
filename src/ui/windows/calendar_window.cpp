/*
 * Shows the game date, time and moon in a framed window, with its content rebuilt at each drawing.
 * The frame record carries two hooks: one may send a time request when the window is opened or
 * closed, the other reads the current calendar and passes it to the content builder. The builder
 * works only from the corner and calendar it is given, so it needs no open window.
 */
#include "ui/windows/calendar_window.h"

#include <array>
#include <cstdio>

#include "data/layout_rects.h"
#include "net/requests_account.h"
#include "ui/window_frame.h"
#include "world/texture_sheets.h"

namespace {
void AskForTheClock(bool show);
void DrawContent(sf::RenderTarget& target, float x, float y);

// 112 high: the body picture, 100 high under the title bar, reaches two
// units below the window's rectangle.
FramedWindow g_window{
    .id = kCalendarWindow,
    .settingsWindow = kCalendarSettingsWindow,
    .resetWithSession = false,
    .title = {.text = "Calendar"},
    .place = {.rightMargin = 80, .centredHeight = 112, .yOffset = 0},
    .width = 238,
    .height = 112,
    .hooks = {.setOpen = AskForTheClock, .draw = DrawContent},
};

// Indexed by the game month, starting at 0. Raising kGameMonthCount without adding names still
// compiles, but leaves null pointers at the end.
constexpr std::array<const char*, kGameMonthCount> kMoonNames = {
    "Waking Moon", "Growing Moon", "Bleeding Moon", "Red Moon",      "Harvest Moon",
    "Dancing Moon", "Lucky Moon",  "Blue Moon",     "Fighting Moon", "Sleeping Moon",
};
constexpr float kLineX = 40;
constexpr float kMoonX = 138;
constexpr float kMoonSize = 100;
const sf::Color kTextColour(32, 32, 32, 255);

// Opening a closed window asks the server for its clock.
void AskForTheClock(bool show) {
    // This reads the open flag as it stands before the change, so the hook must run before the
    // flag is set. Showing an already open window sends nothing.
    if (show && !g_window.state.open) nw_SendTimeSync();
}

void DrawContent(sf::RenderTarget& target, float x, float y) {
    DrawWindowContent(target, BuildCalendarWindowContent(x, y, GetGameCalendar()));
}
}  // namespace

const char* MoonName(int gameMonth) {
    // Checked before the cast below, which would turn -1 into a huge index.
    if (gameMonth < 0 || gameMonth >= kGameMonthCount) return "Unknown Moon";
    return kMoonNames[static_cast<std::size_t>(gameMonth)];
}

std::string FormatClockTime(const GameCalendar& calendar) {
    // "07:05" takes six bytes with its terminator; snprintf cuts longer output to fit.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", calendar.gameHour, calendar.gameMinute);
    return text;
}

std::string FormatClockTime() { return FormatClockTime(GetGameCalendar()); }

WindowContent BuildCalendarWindowContent(float x, float y, const GameCalendar& calendar) {
    WindowContent content;
    const float bodyY = y + kTitleBarHeight;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kCalendarBodyPart), x, bodyY);
    // Only this line depends on serverTime; the other three print the calendar's fields even while
    // it is 0.
    content.Text(calendar.serverTime == 0 ? "Initializing Calendar..." : std::to_string(calendar.gameYear), x + kLineX,
                 bodyY + 27, kTextColour);
    content.Text(MoonName(calendar.gameMonth), x + kLineX, bodyY + 45, kTextColour);
    content.Text(std::to_string(calendar.gameDay), x + kLineX, bodyY + 63, kTextColour);
    content.Text(FormatClockTime(calendar), x + kLineX, bodyY + 81, kTextColour);
    const PictureRect moon = GetMoonSpriteRect(calendar.gameMonth, MoonPhaseOf(calendar));
    // The size is a divisor here, so an empty rectangle must be skipped. A moon 50 units wide gets
    // a horizontal factor of 2.
    if (!IsEmptyRect(moon))
        content.Picture(SHEET_MOONS, moon, x + kMoonX, bodyY, kMoonSize / static_cast<float>(moon.width),
                        kMoonSize / static_cast<float>(moon.height));
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kCalendarWindow>() {
    return g_window;
}
