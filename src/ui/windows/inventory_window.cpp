#include "ui/windows/inventory_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kInventoryWindow, {"Inventory", 10}, {20, 300, 0}, 238, 577, {}, {}};
}  // namespace

void LayoutInventoryWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kInventoryWindow, IsInventoryWindowOpen, GetInventoryWindowRect});
}
void HandleInventoryWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawInventoryWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawInventoryWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsInventoryWindowOpen() { return g_window.state.open; }
void SetInventoryWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetInventoryWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetInventoryWindowRect() { return FramedWindowRect(g_window); }
bool InventoryWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampInventoryWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
