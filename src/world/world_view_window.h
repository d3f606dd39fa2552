#pragma once
// The world view window (window 0): the game area, the chat input line under
// it, always open, centred on the screen at layout.
#include <cstdint>

#include "platform/view_mapping.h"
#include "ui/window_id.h"

inline constexpr float kWorldViewWindowWidth = 514;
inline constexpr float kWorldViewWindowHeight = 549;

// The world view window (window 0) is always open; only its place is set.
void SetWorldViewWindowPosition(float x, float y);
WindowRect GetWorldViewWindowRect();
// The 512 x 512 game area (edges inclusive) and its top-left corner.
bool IsInGameArea(ViewPoint point);
ViewPoint GameAreaOrigin();
// The window is being dragged by its title bar.
bool IsWorldViewWindowDragging();

// Returns the window's own state to its start: position (0, 0), no drag, no
// held walk, the chat text emptied, both walk deadlines 0.
void ResetWorldViewWindow();
