#include "ui/windows/shop_sell_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kShopSellWindow, {"Sell"}, {20, 300, 100}, 238, 577, {}, {}};
}  // namespace

void LayoutShopSellWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kShopSellWindow, IsShopSellWindowOpen, GetShopSellWindowRect});
}
void HandleShopSellWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawShopSellWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawShopSellWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsShopSellWindowOpen() { return g_window.state.open; }
void SetShopSellWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetShopSellWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetShopSellWindowRect() { return FramedWindowRect(g_window); }
bool ShopSellWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampShopSellWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetShopSellWindow() { ResetFramedWindow(g_window); }
