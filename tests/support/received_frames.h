#pragma once
// The frames the loopback test server received from the client, picked by
// their message type: the first two bytes of the header, high byte first.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "loopback/tls_test_server.h"

// The frames of the type that came after the server's first `from` frames,
// in the order they came.
std::vector<RecordedFrame> FramesOfType(uint16_t type, std::size_t from = 0);
// The first frame of the type that came after the server's first `from`
// frames, waiting at most timeoutMs; empty when none came.
std::vector<uint8_t> WaitForFrameOfType(uint16_t type, std::size_t from, int timeoutMs);
