// MessageInbox: what the network thread tells the main thread, in arrival
// order: complete messages, and the connection's events (a session started,
// a connect that failed, a connection lost) in their place among them. The
// main thread's next dispatcher run carries each out; nothing else crosses
// from the network thread but the connection's current id.
#pragma once

#include <cstdint>
#include <deque>

#include "net/network_message.h"

enum class InboxEntryKind : uint8_t {
    Message,
    SessionStarted,  // the handshake and the pin check passed: the session reads and writes
    ConnectFailed,   // the name lookup, the connect, the handshake or the pin check failed
    ConnectionLost,  // the session ended after the messages queued before it
};

// One entry: a received message, or an event of the connection attempt with
// that id. The main thread judges an event only once it has handled what
// came before it.
struct InboxEntry {
    InboxEntryKind kind = InboxEntryKind::Message;
    NetworkMessage message;
    uint64_t connectionId = 0;
};
using InboxQueue = std::deque<InboxEntry>;

// Network thread: appends a message at the back.
void nw_PushIncomingMessage(NetworkMessage message);
// Network thread: appends an event of the connection attempt with that id.
void nw_PushConnectionEvent(InboxEntryKind kind, uint64_t connectionId);
// Main thread: takes the whole queue in one exchange.
InboxQueue nw_TakeIncomingMessages();
// Teardown: the queued entries are thrown away.
void nw_DiscardIncomingMessages();
