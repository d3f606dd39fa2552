#pragma once
// The pets window (window 12): the player's seven pet slots.
// Its slot lines are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutPetsWindow(float screenW, float screenH);
void HandlePetsWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawPetsWindow(sf::RenderTarget& target);
void DrawPetsWindowSnapPreview(sf::RenderTarget& target);
bool IsPetsWindowOpen();
void SetPetsWindowOpen(bool show);
void SetPetsWindowPosition(float x, float y);
WindowRect GetPetsWindowRect();
bool PetsWindowContains(ViewPoint point);
void ClampPetsWindow(float screenW, float screenH);
void ResetPetsWindow();
