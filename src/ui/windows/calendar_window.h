#pragma once
// The calendar window (window 15): the game date and time and the month's moon.
// Its date, time and moon are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutCalendarWindow(float screenW, float screenH);
void HandleCalendarWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawCalendarWindow(sf::RenderTarget& target);
void DrawCalendarWindowSnapPreview(sf::RenderTarget& target);
bool IsCalendarWindowOpen();
void SetCalendarWindowOpen(bool show);
void SetCalendarWindowPosition(float x, float y);
WindowRect GetCalendarWindowRect();
bool CalendarWindowContains(ViewPoint point);
void ClampCalendarWindow(float screenW, float screenH);
