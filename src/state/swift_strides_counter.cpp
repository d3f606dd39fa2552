/*
 * Holds one counter byte, 0 at start, read and replaced whole.
 */
#include "state/swift_strides_counter.h"

namespace {
uint8_t g_counter = 0;
}

uint8_t GetSwiftStridesCounter() { return g_counter; }
void SetSwiftStridesCounter(uint8_t counter) { g_counter = counter; }
