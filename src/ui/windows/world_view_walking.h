#pragma once
// Walking by the mouse and held keys on the game area: what a press or the
// held left button points at goes to the walking rules (actions/movement.h),
// which step or turn towards it or, with path movement on, ask the server to
// walk to its cell; while the left button or a keypad direction key is held
// the walk repeats every 50 ms. Main thread only.
#include <cstdint>

#include "platform/view_mapping.h"

namespace sf {
class RenderWindow;
}

// The left button went down on the game area for walking and is still held.
struct MouseWalkHold {
    bool held = false;
    uint64_t startMs = 0;  // NowMs of that press; 0 when not held
};
MouseWalkHold& GetMouseWalkHold();
void StartMouseWalkHold();
void EndMouseWalkHold();

// The clock of the walk repeats; tests put a stepped clock in place.
struct WalkingSeams {
    uint64_t (*nowMs)();
};
WalkingSeams& GetWalkingSeams();

// A step or turn towards the pointer, or the path walk to the cell under
// it; p is in game-area units (0 to 512 from its top-left corner).
void MouseWalk(ViewPoint p, bool turnOnly);

// Once per frame on the game screen: the held keypad key or left button.
void UpdateHeldWalking(sf::RenderWindow& window);
// The same with the pointer already in the window's view units.
void UpdateHeldWalkingAt(ViewPoint pointer);
