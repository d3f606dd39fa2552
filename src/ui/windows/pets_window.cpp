#include "ui/windows/pets_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kPetsWindow, {"Pets"}, {40, 374, 0}, 187, 374, {}, {}};
}  // namespace

void LayoutPetsWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kPetsWindow, IsPetsWindowOpen, GetPetsWindowRect});
}
void HandlePetsWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawPetsWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawPetsWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsPetsWindowOpen() { return g_window.state.open; }
void SetPetsWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetPetsWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetPetsWindowRect() { return FramedWindowRect(g_window); }
bool PetsWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampPetsWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetPetsWindow() { ResetFramedWindow(g_window); }
