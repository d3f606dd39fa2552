// Shared set-up of the network tests: a settable clock for every connection
// deadline, and the connection's global state put back to its start.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "net/connection_state.h"
#include "net/network_message.h"
#include "support/seam_guard.h"

inline std::atomic<uint64_t> g_testNowMs{1000};

// Points the connection seams' clock at the test clock; the fixture keeps the
// seams in a SeamGuard<ConnectionSeams>.
void UseTestClock(uint64_t startMs);
void AdvanceTestClock(uint64_t ms);
// Every flag, counter, text and deadline of the connection to its start.
void ResetConnectionForTest();
NetworkMessage ByteMessage(uint16_t type, uint8_t value);
