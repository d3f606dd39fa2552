#include "ui/windows/character_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kCharacterWindow, {"Character", 0, sf::Color(0, 0, 0, 255)}, {20, 300, 0}, 238, 322, {}, {}};
}  // namespace

void LayoutCharacterWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kCharacterWindow, IsCharacterWindowOpen, GetCharacterWindowRect});
}
void HandleCharacterWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawCharacterWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawCharacterWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsCharacterWindowOpen() { return g_window.state.open; }
void SetCharacterWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetCharacterWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetCharacterWindowRect() { return FramedWindowRect(g_window); }
bool CharacterWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampCharacterWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
