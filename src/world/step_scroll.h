#pragma once
#include <cstdint>
// The smooth scroll of the player's last step: set by the world update,
// ended by the frame loop.

// How long the scroll of one step runs.
inline constexpr uint64_t kStepScrollMs = 250;

// Starts the scroll from the old view origin to the new one: the pixel
// offsets of a one-cell step in any of the eight directions (0, 0 for no
// move or a jump), the end kStepScrollMs after nowMs in every case, and the
// step parity flipped after a one-cell step, else 0.
void StartStepScroll(uint16_t oldRow, uint16_t oldCol, uint16_t newRow, uint16_t newCol, uint64_t nowMs);

// Ends the world view's step scroll once its end time has passed: both
// offsets and the end time become 0 and every visible cell's occupant stands
// still (direction 4).
void EndStepScrollIfDue(uint64_t nowMs);
