// What the server sends, as far as the screen: every input is a sequence of
// operations (fuzz/sequence/operations.h) run on a client prepared as
// start-up prepares it and put back to the same reset state first: server
// messages of every type built from typed fields, messages with bodies of
// plain bytes, bytes of the stream for the frame reader, frames after steps
// of time, session resets and log-offs. After the last operation the world's
// frame is planned and every window and the text log are drawn off screen.
// Nothing may crash, hang, read past a body or grow without bound.
//
// It needs a display for the window library's textures and fonts, and the
// stand-in assets of the build folder (README):
//   xvfb-run -a build-fuzz/fuzz_net_frames -max_len=4096 fuzz/corpus/net_frames
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "fuzz/client/fuzz_client.h"
#include "fuzz/sequence/input_fields.h"
#include "fuzz/sequence/operations.h"
#include "net/frame_reader.h"
#include "net/inbox.h"
#include "state/session_reset.h"

namespace {
// Operations into the client: messages wait in the inbox as the network
// thread would leave them there, until the next frame.
class ClientSink : public OperationSink {
public:
    void Message(NetworkMessage message) override {
        NoteQueuedMessage(message.type);
        nw_PushIncomingMessage(std::move(message));
    }
    void StreamBytes(const std::vector<uint8_t>& bytes) override {
        // Once a header over the cap has come, the reader takes no more,
        // as the session ends there.
        std::deque<NetworkMessage> messages;
        nw_ReadFrames(reader_, bytes.data(), bytes.size(), messages);
        for (NetworkMessage& message : messages) Message(std::move(message));
    }
    void Frame(uint32_t stepMs) override { RunFuzzFrame(stepMs); }
    void SessionReset() override { ::ResetSession(); }

private:
    FrameReader reader_;
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!PrepareFuzzClient()) std::exit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    StartFuzzInput();
    InputFields in(data, size);
    ClientSink sink;
    while (!in.Done()) ReadOperation(in, sink);
    FinishFuzzInput();
    return 0;
}
