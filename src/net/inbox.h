// MessageInbox: complete messages from the network thread, waiting for the
// main thread's next dispatcher run, and the marks of lost connections in
// their place among them.
#pragma once

#include <cstdint>
#include <deque>

#include "net/network_message.h"

// One entry: a received message or, when lostConnection is not 0, the mark
// that the connection of that id ended after the messages queued before it.
// The main thread judges the loss only once it has handled those messages.
struct InboxEntry {
    NetworkMessage message;
    uint64_t lostConnection = 0;
};
using InboxQueue = std::deque<InboxEntry>;

// Network thread: appends a message at the back.
void nw_PushIncomingMessage(NetworkMessage message);
// Network thread: appends the mark that the connection was lost.
void nw_PushConnectionLost(uint64_t connectionId);
// Main thread: takes the whole queue in one exchange.
InboxQueue nw_TakeIncomingMessages();
// Teardown: the queued entries are thrown away.
void nw_DiscardIncomingMessages();
