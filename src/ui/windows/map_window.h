#pragma once
// The map window (window 14): the minimap around the player.
// The minimap is not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutMapWindow(float screenW, float screenH);
void HandleMapWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawMapWindow(sf::RenderTarget& target);
void DrawMapWindowSnapPreview(sf::RenderTarget& target);
bool IsMapWindowOpen();
void SetMapWindowOpen(bool show);
void SetMapWindowPosition(float x, float y);
WindowRect GetMapWindowRect();
bool MapWindowContains(ViewPoint point);
void ClampMapWindow(float screenW, float screenH);
void ResetMapWindow();
