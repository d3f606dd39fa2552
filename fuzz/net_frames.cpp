// Server input into the dispatcher, three ways, chosen by the first byte:
//   - a raw byte stream through the frame reader, in chunks of random size;
//   - messages of every type that has a handler, with bodies of random bytes;
//   - well-formed messages (a world update, the pack, names, a map change
//     and others) with some of their bytes changed, so that the handlers'
//     checks and apply steps are reached and not only their decoding.
// Nothing may crash, hang, read past a body or grow without bound.
//
// The text log measures its lines with the window library, which needs a
// display: run it under xvfb-run, e.g.
//   xvfb-run -a build-fuzz/fuzz_net_frames -max_len=4096 -close_fd_mask=2 corpus/
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

#include "loopback/sample_messages.h"
#include "net/connection.h"
#include "net/frame_reader.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"

namespace {
// Every server message type the dispatcher hands to a handler.
const std::vector<uint16_t>& HandledTypes() {
    static const std::vector<uint16_t> types = [] {
        std::vector<uint16_t> found;
        for (uint16_t type = 0; type <= kHighestMessageType; ++type) {
            if (nw_HasMessageHandler(type)) found.push_back(type);
        }
        return found;
    }();
    return types;
}

// Well-formed messages to start from.
const std::vector<NetworkMessage>& Samples() {
    static const std::vector<NetworkMessage> samples = [] {
        std::vector<NetworkMessage> made = {PopulatedWorldUpdate(1400, 1500), SampleWorldUpdate(10, 2980),
                                            SamplePackRefresh(), SampleSkillLevels(), SampleEquipmentSlots(),
                                            SampleServerTime(1700000000), SampleMapChange(3, 1406, 1516)};
        if (auto name = SampleObjectName(2, "Mira")) made.push_back(*name);
        return made;
    }();
    return samples;
}

// Reads the input front to back; past its end every read gives 0.
struct Input {
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool Done() const { return at >= size; }
    uint8_t U8() { return at < size ? data[at++] : 0; }
    uint16_t U16() { return static_cast<uint16_t>(U8() << 8 | U8()); }
};

void FeedStream(Input& in) {
    const std::size_t chunk = 1 + in.U8() % 64;
    FrameReader reader;
    std::deque<NetworkMessage> messages;
    for (; !in.Done(); in.at += chunk) {
        const std::size_t piece = std::min(chunk, in.size - in.at);
        if (!nw_ReadFrames(reader, in.data + in.at, piece, messages)) break;
    }
    for (NetworkMessage& message : messages) nw_DispatchMessage(message);
}

// Each message: a handled type, a body length (at most 1023) and the body.
void FeedRandomBodies(Input& in) {
    const std::vector<uint16_t>& types = HandledTypes();
    while (!in.Done()) {
        NetworkMessage message(types[in.U8() % types.size()]);
        const std::size_t length = std::min<std::size_t>(in.U16() % 1024, in.size - in.at);
        message.body.assign(in.data + in.at, in.data + in.at + length);
        in.at += length;
        nw_DispatchMessage(message);
    }
}

// Each message: a sample, how many bytes to change, then for each a body
// position and the bits to flip there.
void FeedChangedSamples(Input& in) {
    while (!in.Done()) {
        NetworkMessage message = Samples()[in.U8() % Samples().size()];
        const int changes = in.U8() % 8;
        for (int i = 0; i < changes && !message.body.empty(); ++i) {
            const std::size_t position = in.U16() % message.body.size();
            message.body[position] ^= in.U8();
        }
        nw_DispatchMessage(message);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A log-off message rebuilds the connection: let every such connect fail
    // at once, locally, without touching the network.
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    setenv("DREVIN_SERVER_PORT", "no-such-service", 1);
    // The network thread such a message starts is joined before the exit,
    // as the client's shutdown list does.
    std::atexit(nw_Disconnect);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Input in{data, size};
    switch (in.U8() % 3) {
        case 0: FeedStream(in); break;
        case 1: FeedRandomBodies(in); break;
        default: FeedChangedSamples(in); break;
    }
    return 0;
}
