/*
 * Filters a snapshot of the server's frames by type, and polls that filter until a frame matches
 * or the time runs out.
 */
#include "support/received_frames.h"

#include "support/wait_until.h"

std::vector<RecordedFrame> FramesOfType(uint16_t type, std::size_t from) {
    std::vector<RecordedFrame> frames = ClientFrames();
    std::vector<RecordedFrame> found;
    for (std::size_t i = from; i < frames.size(); ++i) {
        const std::vector<uint8_t>& bytes = frames[i].bytes;
        // The size check keeps both header bytes in bounds; bytes 0x01 0x02 give type 0x0102. The
        // move empties just this local copy.
        if (bytes.size() >= 2 && ((bytes[0] << 8) | bytes[1]) == type) found.push_back(std::move(frames[i]));
    }
    return found;
}

std::vector<uint8_t> WaitForFrameOfType(uint16_t type, std::size_t from, int timeoutMs) {
    std::vector<uint8_t> found;
    WaitUntil(
        [&] {
            std::vector<RecordedFrame> frames = FramesOfType(type, from);
            if (frames.empty()) return false;
            found = std::move(frames.front().bytes);
            return true;
        },
        timeoutMs);
    return found;
}
