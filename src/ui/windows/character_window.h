#pragma once
// The character window (window 10): what the player wears, slot by slot.
// Its figure and item icons are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutCharacterWindow(float screenW, float screenH);
void HandleCharacterWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawCharacterWindow(sf::RenderTarget& target);
void DrawCharacterWindowSnapPreview(sf::RenderTarget& target);
bool IsCharacterWindowOpen();
void SetCharacterWindowOpen(bool show);
void SetCharacterWindowPosition(float x, float y);
WindowRect GetCharacterWindowRect();
bool CharacterWindowContains(ViewPoint point);
void ClampCharacterWindow(float screenW, float screenH);
