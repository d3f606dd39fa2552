#include "ui/windows/text_log_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kTextLogWindow, {"Log"}, {20, 300, 50}, 238, 577, {}, {}};
}  // namespace

void AddTextLogLine(const std::string&, int) {}
void ClearTextLog() {}
void InvalidateTextLogRows() {}

void LayoutTextLogWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kTextLogWindow, IsTextLogWindowOpen, GetTextLogWindowRect});
}
void HandleTextLogWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawTextLogWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawTextLogWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsTextLogWindowOpen() { return g_window.state.open; }
void SetTextLogWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetTextLogWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetTextLogWindowRect() { return FramedWindowRect(g_window); }
bool TextLogWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampTextLogWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
