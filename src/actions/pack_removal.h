#pragma once
// Taking items off the pack and off the body in the client's copy, telling
// the server what is no longer worn. Main thread only.
#include <cstdint>

// Takes the pack row off every equipment slot that holds it, telling the server.
void UnequipRow(int slot);
// Takes n units away from pack row 1 to 38 locally; an emptied row is taken off.
void RemoveFromSlot(int slot, int32_t n);
