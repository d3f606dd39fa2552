#pragma once
// The shop buy window (window 7): what the merchant at hand offers, with prices.
// Its rows and buying are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutShopBuyWindow(float screenW, float screenH);
void HandleShopBuyWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawShopBuyWindow(sf::RenderTarget& target);
void DrawShopBuyWindowSnapPreview(sf::RenderTarget& target);
bool IsShopBuyWindowOpen();
void SetShopBuyWindowOpen(bool show);
void SetShopBuyWindowPosition(float x, float y);
WindowRect GetShopBuyWindowRect();
bool ShopBuyWindowContains(ViewPoint point);
void ClampShopBuyWindow(float screenW, float screenH);
void ResetShopBuyWindow();
