// One fuzz input is a sequence of operations, each an operation code and its
// fields: a server message of one of the 43 types built from typed fields, a
// message of a handled type with a body of plain bytes, bytes of the
// connection's stream for the frame reader, a frame after a step of time, a
// session reset, or a log-off by the server.
#pragma once

#include <cstdint>
#include <vector>

#include "fuzz/sequence/field_source.h"
#include "fuzz/sequence/typed_messages.h"
#include "net/network_message.h"

// Codes 0 to kTypedMessageCount - 1 are the typed messages; the others follow.
enum OperationCode : uint8_t {
    kOpRawBody = kTypedMessageCount,
    kOpStreamBytes,
    kOpFrame,
    kOpSessionReset,
    kOpLogOff,
    kOperationCount,
};

// Where the operations go.
class OperationSink {
public:
    virtual ~OperationSink() = default;
    // A message the server sent, complete: it waits for the next frame.
    virtual void Message(NetworkMessage message) = 0;
    // Bytes as they came off the connection, for the frame reader.
    virtual void StreamBytes(const std::vector<uint8_t>& bytes) = 0;
    // Time goes on by stepMs; then one frame runs.
    virtual void Frame(uint32_t stepMs) = 0;
    virtual void SessionReset() = 0;
};

// Operations that go nowhere, for reading an input's operations alone.
class DiscardedOperations : public OperationSink {
public:
    void Message(NetworkMessage) override {}
    void StreamBytes(const std::vector<uint8_t>&) override {}
    void Frame(uint32_t) override {}
    void SessionReset() override {}
};

// Reads one operation (its code taken modulo kOperationCount) and hands it
// on. A log-off is the server's log-off message with its reason, followed by
// a frame that handles it.
void ReadOperation(FieldSource& in, OperationSink& out);
