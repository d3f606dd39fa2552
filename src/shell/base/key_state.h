#pragma once
// The key-down table: one held flag per keyboard key code 0 to 145, kept from
// the window's key events so that any part can ask about a key or a modifier
// outside the event that pressed it. Main thread only.
#include <cstdint>

struct WindowEvent;

inline constexpr int kKeyDownTableSize = 146;

// Key pressed sets, key released clears the flag of a code 0 to 145; focus
// lost clears every flag; every other event changes nothing.
void TrackKeyEvent(const WindowEvent& event);
void ClearKeyStates();
// False for any code outside 0 to 145.
bool IsKeyDown(int32_t keyCode);
bool IsControlDown();
bool IsShiftDown();
bool IsAltDown();
