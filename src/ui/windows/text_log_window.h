#pragma once
// The text log (the last lines written to the player) and its window
// (window 16, title "Log"). Until the log keeps its lines, added lines are
// dropped, and the window shows its title bar, close button and title only;
// it opens, moves, snaps, scales and keeps its place.
#include <string>

#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

// Appends a line (an empty text is ignored); kind 0 speech, 1 system, 2 alert.
void AddTextLogLine(const std::string& text, int kind);
void ClearTextLog();
// The window font or its size changed: the wrapped rows are to be made again.
void InvalidateTextLogRows();

void LayoutTextLogWindow(float screenW, float screenH);
void HandleTextLogWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawTextLogWindow(sf::RenderTarget& target);
void DrawTextLogWindowSnapPreview(sf::RenderTarget& target);
bool IsTextLogWindowOpen();
void SetTextLogWindowOpen(bool show);
void SetTextLogWindowPosition(float x, float y);
WindowRect GetTextLogWindowRect();
bool TextLogWindowContains(ViewPoint point);
void ClampTextLogWindow(float screenW, float screenH);
