/*
 * Passes the pickup window's layout, events, drawing, placing and reset on to the shared
 * framed-window functions. They all work on the single g_window kept here, so opening, moving and
 * drawing act on the same state. Only the open query reads its flag directly.
 */
#include "ui/windows/pickup_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kPickupInventoryWindow, {"Get"}, {20, 300, 50}, 238, 577, {}, {}};
}  // namespace

void LayoutPickupInventoryWindow(float screenW, float screenH) {
    // The open state and rectangle are handed over as functions, not values, so they can be asked
    // for at the moment they are needed.
    LayoutFramedWindow(g_window, screenW, screenH, {kPickupInventoryWindow, IsPickupInventoryWindowOpen, GetPickupInventoryWindowRect});
}
void HandlePickupInventoryWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawPickupInventoryWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawPickupInventoryWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsPickupInventoryWindowOpen() { return g_window.state.open; }
void SetPickupInventoryWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetPickupInventoryWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetPickupInventoryWindowRect() { return FramedWindowRect(g_window); }
bool PickupInventoryWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampPickupInventoryWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetPickupInventoryWindow() { ResetFramedWindow(g_window); }
