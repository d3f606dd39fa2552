#include "ui/windows/party_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kPartyWindow, {"Party"}, {20, 300, 100}, 238, 577, {}, {}};
}  // namespace

void LayoutPartyWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kPartyWindow, IsPartyWindowOpen, GetPartyWindowRect});
}
void HandlePartyWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawPartyWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawPartyWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsPartyWindowOpen() { return g_window.state.open; }
void SetPartyWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetPartyWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetPartyWindowRect() { return FramedWindowRect(g_window); }
bool PartyWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampPartyWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetPartyWindow() { ResetFramedWindow(g_window); }
