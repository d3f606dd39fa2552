/*
 * Assembles messages from a byte stream that may be split anywhere. The caller asks for the free
 * space, fills some of it and reports the count, and the reader switches between header and body
 * by itself. A refused length is final: from then on no space is offered and no frame completes.
 */
#include "net/frame_reader.h"

#include <algorithm>
#include <cstring>

std::span<uint8_t> nw_FrameSpace(FrameReader& reader) {
    if (reader.failed) return {};
    if (!reader.inBody) return std::span<uint8_t>(reader.header).subspan(reader.headerBytes);
    return std::span<uint8_t>(reader.frame.body).subspan(reader.bodyBytes);
}

bool nw_FrameFilled(FrameReader& reader, std::size_t count, NetworkMessage& out) {
    if (reader.failed) return false;
    if (reader.inBody) {
        reader.bodyBytes += count;
    } else {
        reader.headerBytes += count;
        if (reader.headerBytes < kFrameHeaderSize) return false;
        // Reset now, so that the next header starts at offset 0 once this body is done.
        reader.headerBytes = 0;
        const uint32_t length = NetworkMessage::HeaderLength(reader.header.data());
        if (!nw_IsBodyLengthAccepted(length)) {
            reader.failed = true;
            reader.refusedLength = length;
            return false;
        }
        reader.frame = NetworkMessage::FromHeader(reader.header.data());
        reader.bodyBytes = 0;
        reader.inBody = true;
    }
    // With a body of 0 bytes this is 0 < 0, so the frame completes in the same call as its header.
    if (reader.bodyBytes < reader.frame.body.size()) return false;
    out = std::move(reader.frame);
    reader.frame = NetworkMessage{};
    reader.inBody = false;
    return true;
}

std::string nw_RefusedFrameText(const FrameReader& reader) {
    return "frame body of " + std::to_string(reader.refusedLength) + " bytes exceeds the limit of " +
           std::to_string(kMaxReceivedBodyLength) + " bytes";
}

bool nw_ReadFrames(FrameReader& reader, const uint8_t* data, std::size_t size, std::deque<NetworkMessage>& out) {
    while (size > 0 && !reader.failed) {
        const std::span<uint8_t> space = nw_FrameSpace(reader);
        // Never copies past the current part. For a 10-byte body, 20 incoming bytes are taken as
        // 6, 10 and 4, the last 4 beginning the next header.
        const std::size_t count = std::min(space.size(), size);
        std::memcpy(space.data(), data, count);
        data += count;
        size -= count;
        NetworkMessage message;
        if (nw_FrameFilled(reader, count, message)) out.push_back(std::move(message));
    }
    return !reader.failed;
}
