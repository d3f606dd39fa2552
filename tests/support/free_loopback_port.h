#pragma once
// A port on 127.0.0.1 that nothing listens on: for a server a test starts
// on it, or for a connect that must be refused.
#include <cstdint>

// A port on 127.0.0.1 that was free a moment ago: bound by the system's
// choice, read and released; 0 when none could be bound.
uint16_t FreeLoopbackPort();
