#pragma once
// The inventory window (window 4): the player's pack, a gold line and one row per item.
// Its rows, buttons and reordering are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutInventoryWindow(float screenW, float screenH);
void HandleInventoryWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawInventoryWindow(sf::RenderTarget& target);
void DrawInventoryWindowSnapPreview(sf::RenderTarget& target);
bool IsInventoryWindowOpen();
void SetInventoryWindowOpen(bool show);
void SetInventoryWindowPosition(float x, float y);
WindowRect GetInventoryWindowRect();
bool InventoryWindowContains(ViewPoint point);
void ClampInventoryWindow(float screenW, float screenH);
