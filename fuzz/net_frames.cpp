// Random bytes into the frame reader, in chunks of random size, and every
// message that comes out into the dispatcher. Nothing may crash, hang or
// read past a body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/connection_state.h"
#include "net/dispatcher.h"
#include "net/frame_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A log-off message rebuilds the connection: let every such connect fail
    // at once, locally, without touching the network.
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    setenv("DREVIN_SERVER_PORT", "no-such-service", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    FrameReader reader;
    std::deque<NetworkMessage> messages;
    for (std::size_t offset = 1; offset < size; offset += chunk) {
        const std::size_t piece = std::min(chunk, size - offset);
        if (!nw_ReadFrames(reader, data + offset, piece, messages)) break;
    }
    for (NetworkMessage& message : messages) nw_DispatchMessage(message);
    return 0;
}
