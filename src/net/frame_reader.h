// Cuts a received byte stream into messages the way the session reads it:
// exactly the 6-byte header, then exactly the body, with the same cap on the
// body length. The session reads through Asio; this form serves the stream
// tools (benchmark, fuzzing) and states the rule in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "net/network_message.h"

// The longest body accepted from the server; the largest real message is a
// few kilobytes. A header announcing more ends the session.
inline constexpr uint32_t kMaxReceivedBodyLength = 16u * 1024u * 1024u;

inline bool nw_IsBodyLengthAccepted(uint32_t length) { return length <= kMaxReceivedBodyLength; }

// Bytes received but not yet part of a complete frame.
struct FrameReader {
    std::vector<uint8_t> pending;
    bool failed = false;  // a header over the cap was seen; nothing more is read
};

// Appends every complete message of the bytes to out, in order. False once
// a header announces a body over the cap.
bool nw_ReadFrames(FrameReader& reader, const uint8_t* data, std::size_t size, std::deque<NetworkMessage>& out);
