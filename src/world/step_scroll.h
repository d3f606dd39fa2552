#pragma once
#include <cstdint>
// Ends the world view's step scroll once its end time has passed: both
// offsets and the end time become 0 and every visible cell's occupant stands
// still (direction 4).
void EndStepScrollIfDue(uint64_t nowMs);
