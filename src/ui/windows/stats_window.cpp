#include "ui/windows/stats_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kStatsWindow, {"Statistics"}, {20, 300, 0}, 238, 118, {}, {}};
}  // namespace

void LayoutStatsWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kStatsWindow, IsStatsWindowOpen, GetStatsWindowRect});
}
void HandleStatsWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawStatsWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawStatsWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsStatsWindowOpen() { return g_window.state.open; }
void SetStatsWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetStatsWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetStatsWindowRect() { return FramedWindowRect(g_window); }
bool StatsWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampStatsWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
