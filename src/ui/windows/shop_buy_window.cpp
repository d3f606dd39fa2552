#include "ui/windows/shop_buy_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kShopBuyWindow, {"Buy"}, {20, 300, 50}, 238, 577, {}, {}};
}  // namespace

void LayoutShopBuyWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kShopBuyWindow, IsShopBuyWindowOpen, GetShopBuyWindowRect});
}
void HandleShopBuyWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawShopBuyWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawShopBuyWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsShopBuyWindowOpen() { return g_window.state.open; }
void SetShopBuyWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetShopBuyWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetShopBuyWindowRect() { return FramedWindowRect(g_window); }
bool ShopBuyWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampShopBuyWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetShopBuyWindow() { ResetFramedWindow(g_window); }
