#include "net/frame_reader.h"

bool nw_ReadFrames(FrameReader& reader, const uint8_t* data, std::size_t size, std::deque<NetworkMessage>& out) {
    if (reader.failed) return false;
    reader.pending.insert(reader.pending.end(), data, data + size);
    std::size_t offset = 0;
    while (reader.pending.size() - offset >= kFrameHeaderSize) {
        const uint8_t* header = reader.pending.data() + offset;
        const uint32_t length = NetworkMessage::HeaderLength(header);
        if (!nw_IsBodyLengthAccepted(length)) {
            reader.failed = true;
            reader.pending.clear();
            return false;
        }
        if (reader.pending.size() - offset - kFrameHeaderSize < length) break;
        NetworkMessage message(NetworkMessage::HeaderType(header));
        const auto bodyStart = reader.pending.begin() + static_cast<std::ptrdiff_t>(offset + kFrameHeaderSize);
        message.body.assign(bodyStart, bodyStart + length);
        out.push_back(std::move(message));
        offset += kFrameHeaderSize + length;
    }
    reader.pending.erase(reader.pending.begin(), reader.pending.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}
