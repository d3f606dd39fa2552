#pragma once
// The text log window (window 16, title "Log"): the text log's rows
// (ui/text_log.h), 40 at a time, in a colour per kind, with a scroll bar of
// two arrow buttons and a thumb, and wheel scrolling. It has no reset of its
// own: the session reset leaves the log and the window alone.
#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/text_log.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

// The scroll position goes back to the top; the lines and rows stay.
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
