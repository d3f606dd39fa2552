// Cuts the byte stream from the server into messages, the one way the
// client frames what it receives: exactly the 6-byte header, its body
// length checked against the cap before anything is allocated, then exactly
// the body. The session reads from its socket straight into the space the
// reader names; the stream tools (benchmark, fuzzing) hand it the bytes as
// they come, through the same two steps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "net/network_message.h"

// The longest body accepted from the server; the largest real message is a
// few kilobytes. A header announcing more ends the session.
inline constexpr uint32_t kMaxReceivedBodyLength = 16u * 1024u * 1024u;

inline bool nw_IsBodyLengthAccepted(uint32_t length) { return length <= kMaxReceivedBodyLength; }

// The frame being read: first its header, then the body the header sized.
struct FrameReader {
    std::array<uint8_t, kFrameHeaderSize> header{};
    std::size_t headerBytes = 0;  // of the header, read so far
    bool inBody = false;          // the header is whole and accepted
    NetworkMessage frame;         // while inBody: sized from the header
    std::size_t bodyBytes = 0;    // of the body, read so far
    bool failed = false;          // a header over the cap was seen; nothing more is read
    uint32_t refusedLength = 0;   // the length that header announced
};

// Where the next bytes of the stream go: the rest of the header, or the
// rest of the body. Empty once failed.
std::span<uint8_t> nw_FrameSpace(FrameReader& reader);
// The first count bytes of nw_FrameSpace have been filled. True when that
// finished a frame, which is moved into out (a header of an empty body
// finishes its frame at once). A header announcing a body over the cap sets
// failed and allocates nothing.
bool nw_FrameFilled(FrameReader& reader, std::size_t count, NetworkMessage& out);
// The refusal of the header over the cap, for the error line.
std::string nw_RefusedFrameText(const FrameReader& reader);

// Appends every complete message of the bytes to out, in order. False once
// a header announces a body over the cap.
bool nw_ReadFrames(FrameReader& reader, const uint8_t* data, std::size_t size, std::deque<NetworkMessage>& out);
