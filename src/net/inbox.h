// MessageInbox: what the network thread tells the main thread, in arrival
// order: complete messages, and the connection's events (a session started,
// a connect that failed, a connection lost) in their place among them. The
// main thread's next dispatcher run carries each out; nothing else crosses
// from the network thread but the connection's current id.
//
// It holds at most kInboxByteLimit of received messages: a server that sends
// faster than the frames handle what it sends finds the connection slowed,
// as the session stops reading while the next message does not fit, and
// reads on once the main thread has taken enough (nothing is dropped).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "net/frame_reader.h"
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

// The most the inbox holds of messages, counted by nw_InboxEntryBytes.
inline constexpr std::size_t kInboxByteLimit = 64u * 1024u * 1024u;
// A refused message is offered again once takes bring the inbox down to
// this, where any message the frame reader accepts fits: reading resumes
// once per half of the bound drained, not once per message.
inline constexpr std::size_t kInboxResumeBytes = kInboxByteLimit / 2;
static_assert(kInboxResumeBytes + kMaxReceivedBodyLength + sizeof(InboxEntry) <= kInboxByteLimit);

// What an entry counts against the bound: its body and the entry itself.
std::size_t nw_InboxEntryBytes(const InboxEntry& entry);

// Network thread: appends the message when it fits within the bound and
// returns true. Otherwise the message stays with the caller, which reads no
// further, onRoom is kept and false is returned: the main thread's take that
// brings the inbox down to kInboxResumeBytes calls onRoom once, after it has
// let go of the inbox (onRoom posts the offer again to the network thread).
bool nw_OfferIncomingMessage(NetworkMessage& message, std::function<void()> onRoom);
// Appends a message whatever the bound: the last message of a session that
// ends while it waits, and the messages tests and the fuzz target hand in.
void nw_PushIncomingMessage(NetworkMessage message);
// Network thread: appends an event of the connection attempt with that id.
// Events are never refused: one or two come per connection attempt.
void nw_PushConnectionEvent(InboxEntryKind kind, uint64_t connectionId);
// Main thread: takes entries from the front, in order, at most maxEntries of
// them and as long as they come to at most maxBytes together, and always at
// least one when any is queued.
InboxQueue nw_TakeIncomingMessages(std::size_t maxBytes = SIZE_MAX, std::size_t maxEntries = SIZE_MAX);
// Teardown: the queued entries are thrown away, and a refused offer's
// onRoom with them (its session is being stopped).
void nw_DiscardIncomingMessages();

// How full the inbox is and has been, for the tests and the benchmark.
struct InboxUse {
    std::size_t heldBytes = 0;
    std::size_t highWaterBytes = 0;  // the most held since the last reset
    uint64_t refusedOffers = 0;      // since the last reset
    bool waitingForRoom = false;     // a refused offer waits for its onRoom
};
InboxUse nw_GetInboxUse();
// The high water and the refusals start again from what is held now.
void nw_ResetInboxUse();
