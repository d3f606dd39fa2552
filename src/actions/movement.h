#pragma once
// The walking rules: steps and turns by the numeric keypad, the walk a press
// on the game area starts and its repeat while the left button or a keypad
// key is held, the direction tables, and the one-step and path-walk requests
// that all walking goes through. The world view says where the pointer
// points; what is sent, and when, is decided here. Main thread only.
#include <cstdint>

// Keypad keys 1 to 9 (keypad 5 has no direction): the step code (1 to 8)
// and turn code (62 to 69) of the key; 0 for any other key.
int32_t NumpadStepCode(int32_t keyCode);
int32_t NumpadTurnCode(int32_t keyCode);
// The turn code (62 to 69) of a direction code 1 to 8; 0 for others.
int32_t DirectionCommand(int32_t direction);

// With keypad control on, keypad 1 to 4 and 6 to 9 step (turn with Control)
// at most once per 50 ms and are consumed; any other key is not.
bool KeypadMove(int32_t keyCode);

// Where the pointer on the game area points, for walking: the direction
// code 1 to 8 from the player's cell centre towards it (0 on the centre)
// and the screen cell under it (-1 for none).
struct WalkPointer {
    int32_t direction = 0;
    int32_t cell = -1;
};

// The walk of a press at now: nothing without a direction; otherwise a turn
// towards the pointer when turnOnly, else with path movement on the
// server's path walk to the cell under it, else one step towards it.
void WalkTowards(WalkPointer pointer, bool turnOnly, uint64_t now);
// Once per frame: with keypad control on, the first held key of keypad 8,
// 9, 6, 3, 2, 1, 4, 7 steps (turns with Control) at most once per 50 ms.
void RepeatHeldKeypadStep(uint64_t now);
// Once per frame while the left button pressed at holdStartMs walks: the
// press's walk again (a turn while Control is held), from 150 ms after the
// press (a path walk from 350 ms) and then every 50 ms. Unlike a press, a
// repeat without a direction still takes its 50 ms, and a path walk needs
// only the cell.
void RepeatHeldWalk(WalkPointer pointer, uint64_t holdStartMs, uint64_t now);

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
