#include "ui/windows/custom_trade_window.h"

#include "state/trader_service.h"
#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kCustomTradeWindow, {"Custom Trader"}, {20, 300, 75}, 238, 577, {}, {}};
}  // namespace

void LayoutCustomTradeWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kCustomTradeWindow, IsCustomTradeWindowOpen, GetCustomTradeWindowRect});
}
void HandleCustomTradeWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawCustomTradeWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawCustomTradeWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsCustomTradeWindowOpen() { return g_window.state.open; }
// Closing the counter ends the trader's offer.
void SetCustomTradeWindowOpen(bool show) {
    SetFramedWindowOpen(g_window, show);
    if (!show) ResetNpcService();
}
void SetCustomTradeWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetCustomTradeWindowRect() { return FramedWindowRect(g_window); }
bool CustomTradeWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampCustomTradeWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetCustomTradeWindow() { ResetFramedWindow(g_window); }
