#include "ui/windows/calendar_window.h"

#include "net/requests_account.h"
#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kCalendarWindow, {"Calendar"}, {80, 112, 0}, 238, 112, {}, {}};
}  // namespace

void LayoutCalendarWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kCalendarWindow, IsCalendarWindowOpen, GetCalendarWindowRect});
}
void HandleCalendarWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawCalendarWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawCalendarWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsCalendarWindowOpen() { return g_window.state.open; }
// An opened calendar asks the server for its clock, so the date is fresh
// while it is shown.
void SetCalendarWindowOpen(bool show) {
    const bool wasOpen = g_window.state.open;
    SetFramedWindowOpen(g_window, show);
    if (!wasOpen && show) nw_SendTimeSync();
}
void SetCalendarWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetCalendarWindowRect() { return FramedWindowRect(g_window); }
bool CalendarWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampCalendarWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
