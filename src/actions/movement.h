#pragma once
// Steps and turns by the numeric keypad, the one-step and path-walk requests
// that all walking goes through, and the keypad's direction tables. Main
// thread only.
#include <cstdint>

// Keypad keys 1 to 9 (keypad 5 has no direction): the step code (1 to 8)
// and turn code (62 to 69) of the key; 0 for any other key.
int32_t NumpadStepCode(int32_t keyCode);
int32_t NumpadTurnCode(int32_t keyCode);

// With keypad control on, keypad 1 to 4 and 6 to 9 step (turn with Control)
// at most once per 50 ms and are consumed; any other key is not.
bool KeypadMove(int32_t keyCode);

// One step or turn; nothing for a code of 0 or below.
void SendStep(int32_t code);
// The server's path walk to a map cell; a cell outside the map (below 0 or
// from 3000 on either axis) is dropped.
void RequestPathMove(int32_t row, int32_t col);

// The requests and the clock of the movement functions; tests put recorders
// and a stepped clock in place.
struct MovementSeams {
    uint64_t (*nowMs)();
    bool (*sendAction)(uint8_t code, bool forced);
    bool (*sendWalkTo)(int32_t row, int32_t col);
};
MovementSeams& GetMovementSeams();
