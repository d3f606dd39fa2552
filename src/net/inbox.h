// MessageInbox: complete messages from the network thread, waiting for the
// main thread's next dispatcher run.
#pragma once

#include <deque>

#include "net/network_message.h"

using MessageQueue = std::deque<NetworkMessage>;

// Network thread: appends a message at the back.
void nw_PushIncomingMessage(NetworkMessage message);
// Main thread: takes the whole queue in one exchange.
MessageQueue nw_TakeIncomingMessages();
// Teardown: the queued messages are thrown away.
void nw_DiscardIncomingMessages();
