#include "ui/windows/identification_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kIdentificationWindow, {"Identification"}, {20, 300, 35}, 238, 577, {}, {}};
}  // namespace

void LayoutIdentificationWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kIdentificationWindow, IsIdentificationWindowOpen, GetIdentificationWindowRect});
}
void HandleIdentificationWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawIdentificationWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawIdentificationWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsIdentificationWindowOpen() { return g_window.state.open; }
void SetIdentificationWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetIdentificationWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetIdentificationWindowRect() { return FramedWindowRect(g_window); }
bool IdentificationWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampIdentificationWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetIdentificationWindow() { ResetFramedWindow(g_window); }
