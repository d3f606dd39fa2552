#pragma once
// The world view window's own state that the shell touches: the chat input
// line's active flag, the walk repeat deadlines, its place and the window reset.
#include <cstdint>

#include "ui/window_id.h"

// The world view window (window 0) is always open; only its place is set.
void SetWorldViewWindowPosition(float x, float y);
WindowRect GetWorldViewWindowRect();

// True while the player types in the chat line; false at start.
bool IsChatLineActive();
void SetChatLineActive(bool active);

// NowMs deadlines of repeated walking; 0 = no wait.
struct WalkRepeatTimers {
    uint64_t nextStepMs = 0;  // next step while a keypad key or the left button is held
    uint64_t nextPathMs = 0;  // next move along a path
};
WalkRepeatTimers& GetWalkRepeatTimers();

// Returns the window's own state to its start: position (0, 0), both walk
// deadlines 0.
void ResetWorldViewWindow();
