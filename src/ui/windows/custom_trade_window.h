#pragma once
// The custom trader window (window 9): the foreteller's and the old rings trader's counter.
// Its lists and requests are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutCustomTradeWindow(float screenW, float screenH);
void HandleCustomTradeWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawCustomTradeWindow(sf::RenderTarget& target);
void DrawCustomTradeWindowSnapPreview(sf::RenderTarget& target);
bool IsCustomTradeWindowOpen();
void SetCustomTradeWindowOpen(bool show);
void SetCustomTradeWindowPosition(float x, float y);
WindowRect GetCustomTradeWindowRect();
bool CustomTradeWindowContains(ViewPoint point);
void ClampCustomTradeWindow(float screenW, float screenH);
void ResetCustomTradeWindow();
