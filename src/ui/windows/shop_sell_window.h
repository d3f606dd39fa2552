#pragma once
// The shop sell window (window 8): what the merchant at hand would buy from the pack.
// Its rows and selling are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutShopSellWindow(float screenW, float screenH);
void HandleShopSellWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawShopSellWindow(sf::RenderTarget& target);
void DrawShopSellWindowSnapPreview(sf::RenderTarget& target);
bool IsShopSellWindowOpen();
void SetShopSellWindowOpen(bool show);
void SetShopSellWindowPosition(float x, float y);
WindowRect GetShopSellWindowRect();
bool ShopSellWindowContains(ViewPoint point);
void ClampShopSellWindow(float screenW, float screenH);
void ResetShopSellWindow();
