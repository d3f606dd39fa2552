// Decoding and dispatching a recorded stream of server messages: the frame
// reader cuts the stream, the dispatcher hands each message to its handler.
// Reported as messages per second.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "loopback/sample_messages.h"
#include "net/connection_state.h"
#include "net/frame_reader.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"

namespace {
// What a server sends in a few seconds of play: world updates, speech, a
// clock answer, version and login answers, and types without a handler.
std::vector<uint8_t> RecordedStream(int& messageCount) {
    std::vector<NetworkMessage> messages;
    for (int i = 0; i < 200; ++i) {
        messages.push_back(SampleWorldUpdate(static_cast<uint16_t>(1000 + i % 5), 1000));
        NetworkMessage speech(MsgSpeech);
        speech.PushU16(static_cast<uint16_t>(i));
        speech.PushU8(1);
        speech.PushString("a line of speech of ordinary length");
        messages.push_back(speech);
        NetworkMessage version(MsgVersionCheckResult);
        version.PushU8(1);
        messages.push_back(version);
        messages.push_back(SampleServerTime(1700000000u + static_cast<uint64_t>(i)));
        NetworkMessage refused(MsgLoginResult);
        refused.PushU8(0);
        messages.push_back(refused);
        messages.push_back(NetworkMessage(107));
    }
    std::vector<uint8_t> stream;
    for (const NetworkMessage& message : messages) {
        const std::vector<uint8_t> frame = message.Serialize();
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    messageCount = static_cast<int>(messages.size());
    return stream;
}

void BM_DecodeAndDispatch(benchmark::State& state) {
    int messageCount = 0;
    const std::vector<uint8_t> stream = RecordedStream(messageCount);
    constexpr std::size_t kChunk = 1400;  // about one TCP segment per read
    for (auto _ : state) {
        FrameReader reader;
        std::deque<NetworkMessage> decoded;
        for (std::size_t offset = 0; offset < stream.size(); offset += kChunk) {
            const std::size_t size = std::min(kChunk, stream.size() - offset);
            nw_ReadFrames(reader, stream.data() + offset, size, decoded);
        }
        for (NetworkMessage& message : decoded) nw_DispatchMessage(message);
        benchmark::DoNotOptimize(decoded.size());
    }
    state.SetItemsProcessed(state.iterations() * messageCount);
    state.counters["messages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * messageCount, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeAndDispatch);
}  // namespace
