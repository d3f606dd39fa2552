/*
 * Tells once per frame whether the pictures that change with time alone differ from the last
 * record. AdvanceGameScreenPicture first moves the flash and the held arrow on, then builds a
 * fresh record and compares it as a whole with the kept one, so a new field takes part in the
 * comparison by itself.
 */
#include "ui/screen/game_screen_picture.h"

#include <string>

#include "data/calendar.h"
#include "net/connection_state.h"
#include "platform/kept_for_life.h"
#include "shell/base/clock.h"
#include "state/tracking_marks.h"
#include "ui/screen/menu_bar_model.h"
#include "ui/screen/reconnect_notice.h"
#include "ui/text_log.h"
#include "ui/windows/calendar_window.h"
#include "ui/windows/map_window.h"
#include "ui/windows/text_log_window.h"

namespace {
// The known flag is true in the records built per frame and false in a forgotten one, so the two
// differ even when the other fields are all at their defaults.
struct TimedPicture {
    bool known = false;
    bool flashActive = false;
    int flashPhase = 0;
    std::string reconnect;
    std::string calendar;
    bool marksShown = false;
    int textLogTop = 0;
    bool operator==(const TimedPicture&) const = default;
};

TimedPicture& Last() {
    static auto& last = KeptForLife<TimedPicture>();
    return last;
}

// The calendar window's lines, while it is open.
std::string CalendarLines() {
    // A closed calendar gives an empty text, so its running clock causes no redraw.
    if (!IsCalendarWindowOpen()) return {};
    const GameCalendar& c = GetGameCalendar();
    return std::to_string(c.serverTime == 0) + " " + std::to_string(c.gameYear) + " " + std::to_string(c.gameMonth) +
           " " + std::to_string(c.gameDay) + " " + FormatClockTime(c);
}

// The map window's marks show now (they blink while they last).
bool MarksShown() { return IsMapWindowOpen() && TrackingMarksShownAt(GetTrackingMarks(), NowMs()); }
}  // namespace

bool AdvanceGameScreenPicture() {
    AdvanceMenuFlash();
    if (IsTextLogWindowOpen()) RepeatTextLogArrow();
    TimedPicture now;
    now.known = true;
    const MenuFlash& flash = GetMenuBarState().flash;
    now.flashActive = flash.active;
    // Held at 0 without a flash, so a leftover phase does not count as a change.
    now.flashPhase = flash.active ? flash.phase : 0;
    if (nw_IsReconnecting()) now.reconnect = ReconnectNoticeText(nw_GetReconnectAttempts(), nw_GetMaxReconnectAttempts());
    now.calendar = CalendarLines();
    now.marksShown = MarksShown();
    now.textLogTop = IsTextLogWindowOpen() ? GetTextLogView().topRow : 0;
    if (now == Last()) return false;
    Last() = std::move(now);
    return true;
}

void ForgetGameScreenPicture() { Last() = TimedPicture{}; }
