#pragma once
// The identification window (window 3): the answer to the player's last identify request.
// Its lines are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutIdentificationWindow(float screenW, float screenH);
void HandleIdentificationWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawIdentificationWindow(sf::RenderTarget& target);
void DrawIdentificationWindowSnapPreview(sf::RenderTarget& target);
bool IsIdentificationWindowOpen();
void SetIdentificationWindowOpen(bool show);
void SetIdentificationWindowPosition(float x, float y);
WindowRect GetIdentificationWindowRect();
bool IdentificationWindowContains(ViewPoint point);
void ClampIdentificationWindow(float screenW, float screenH);
void ResetIdentificationWindow();
