#pragma once
// The world view window (window 0): always open, no close button and no
// title, centred on the screen at layout. Its frame is the shared one: it is
// dragged by its title bar with snapping and kept below the menu bar. The
// game area and the chat input line are not drawn yet (the area stays black
// and the line grey), and presses on them do nothing; the chat line's active
// flag, the walk repeat deadlines and the reset are kept.
#include <cstdint>

#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

inline constexpr float kWorldViewWindowWidth = 514;
inline constexpr float kWorldViewWindowHeight = 549;

void LayoutWorldViewWindow(float screenW, float screenH);
// Sees resizes and presses of every button; any button's release ends a drag.
void HandleWorldViewWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawWorldViewWindow(sf::RenderTarget& target);
void DrawWorldViewWindowSnapPreview(sf::RenderTarget& target);
// The place is set as given, without clamping (settings, UI scale).
void SetWorldViewWindowPosition(float x, float y);
WindowRect GetWorldViewWindowRect();
// All four edges inclusive; the window counts as always open.
bool WorldViewWindowContains(ViewPoint point);
void ClampWorldViewWindow(float screenW, float screenH);
// The 512 x 512 game area (edges inclusive) and its top-left corner.
bool IsInGameArea(ViewPoint point);
ViewPoint GameAreaOrigin();

// True while the player types in the chat line; false at start.
bool IsChatLineActive();
void SetChatLineActive(bool active);

// NowMs deadlines of repeated walking; 0 = no wait.
struct WalkRepeatTimers {
    uint64_t nextStepMs = 0;  // next step while a keypad key or the left button is held
    uint64_t nextPathMs = 0;  // next move along a path
};
WalkRepeatTimers& GetWalkRepeatTimers();

// Returns the window's own state to its start: position (0, 0), no drag,
// both walk deadlines 0.
void ResetWorldViewWindow();
