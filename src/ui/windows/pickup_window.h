#pragma once
// The pickup window (window 6): what lies in the container, corpse or ground pile at the player's cell.
// Its rows and taking are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutPickupInventoryWindow(float screenW, float screenH);
void HandlePickupInventoryWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawPickupInventoryWindow(sf::RenderTarget& target);
void DrawPickupInventoryWindowSnapPreview(sf::RenderTarget& target);
bool IsPickupInventoryWindowOpen();
void SetPickupInventoryWindowOpen(bool show);
void SetPickupInventoryWindowPosition(float x, float y);
WindowRect GetPickupInventoryWindowRect();
bool PickupInventoryWindowContains(ViewPoint point);
void ClampPickupInventoryWindow(float screenW, float screenH);
void ResetPickupInventoryWindow();
