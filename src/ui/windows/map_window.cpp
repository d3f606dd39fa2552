#include "ui/windows/map_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kMapWindow, {"Map", 10}, {60, 145, 0}, 146, 145, {}, {}};
}  // namespace

void LayoutMapWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kMapWindow, IsMapWindowOpen, GetMapWindowRect});
}
void HandleMapWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawMapWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawMapWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsMapWindowOpen() { return g_window.state.open; }
void SetMapWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetMapWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetMapWindowRect() { return FramedWindowRect(g_window); }
bool MapWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampMapWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetMapWindow() { ResetFramedWindow(g_window); }
