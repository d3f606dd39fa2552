#include "fuzz/sequence/operations.h"

#include "fuzz/sequence/typed_messages.h"
#include "net/message_type.h"

namespace {
// Bodies and stream pieces of plain bytes stay small: the typed messages
// carry the large ones.
constexpr std::size_t kMostPlainBytes = 255;
// Most frames follow one another at the frame rate; some wait longer, up to
// past the reconnect back-off and the login time-out.
constexpr uint64_t kUsualFrameMs = 16;
constexpr uint64_t kLongestUsualStepMs = 20000;
}  // namespace

void ReadOperation(FieldSource& in, OperationSink& out) {
    const uint8_t code = in.Operation() % kOperationCount;
    if (code < TypedMessageCount()) {
        out.Message(BuildTypedMessage(code, in));
        return;
    }
    switch (code) {
        case kOpRawBody: {
            NetworkMessage message(TypedMessageType(U8(in, 0, TypedMessageCount() - 1)));
            message.body = in.Bytes(in.Count(kMostPlainBytes, {0, 64}));
            out.Message(std::move(message));
            return;
        }
        case kOpStreamBytes: out.StreamBytes(in.Bytes(in.Count(kMostPlainBytes, {6, 64}))); return;
        case kOpFrame: out.Frame(U32(in, kUsualFrameMs, kLongestUsualStepMs)); return;
        case kOpSessionReset: out.SessionReset(); return;
        case kOpLogOff: {
            NetworkMessage message(MsgLoggedOff);
            message.PushU8(U8(in, 1, 2));
            out.Message(std::move(message));
            out.Frame(kUsualFrameMs);
            return;
        }
        default: return;
    }
}
