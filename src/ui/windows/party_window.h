#pragma once
// The party window (window 11): the members of the player's party.
// Its member rows are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutPartyWindow(float screenW, float screenH);
void HandlePartyWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawPartyWindow(sf::RenderTarget& target);
void DrawPartyWindowSnapPreview(sf::RenderTarget& target);
bool IsPartyWindowOpen();
void SetPartyWindowOpen(bool show);
void SetPartyWindowPosition(float x, float y);
WindowRect GetPartyWindowRect();
bool PartyWindowContains(ViewPoint point);
void ClampPartyWindow(float screenW, float screenH);
void ResetPartyWindow();
