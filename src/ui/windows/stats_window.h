#pragma once
// The statistics window (window 13): the player's class, level, statistics and status values.
// Its values are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutStatsWindow(float screenW, float screenH);
void HandleStatsWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawStatsWindow(sf::RenderTarget& target);
void DrawStatsWindowSnapPreview(sf::RenderTarget& target);
bool IsStatsWindowOpen();
void SetStatsWindowOpen(bool show);
void SetStatsWindowPosition(float x, float y);
WindowRect GetStatsWindowRect();
bool StatsWindowContains(ViewPoint point);
void ClampStatsWindow(float screenW, float screenH);
