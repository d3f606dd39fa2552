#pragma once
// Ports on 127.0.0.1: one that nothing listens on, for a server a test
// starts on it or for a connect that must be refused, and one this process
// listens on.
#include <cstdint>

// A port on 127.0.0.1 that was free a moment ago: bound by the system's
// choice, read and released; 0 when none could be bound.
uint16_t FreeLoopbackPort();
// A socket of this process listening on 127.0.0.1 with the backlog, on a
// port the system chose, which goes into port; -1 when none could be made.
// The programs the process starts do not inherit it.
int ListenOnLoopback(uint16_t& port, int backlog);
