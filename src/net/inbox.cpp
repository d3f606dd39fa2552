#include "net/inbox.h"

#include <mutex>

namespace {
std::mutex g_inboxMutex;
MessageQueue g_inbox;
}  // namespace

void nw_PushIncomingMessage(NetworkMessage message) {
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    g_inbox.push_back(std::move(message));
}

MessageQueue nw_TakeIncomingMessages() {
    MessageQueue taken;
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    taken.swap(g_inbox);
    return taken;
}

void nw_DiscardIncomingMessages() {
    // Destroyed after the lock is released.
    MessageQueue discarded = nw_TakeIncomingMessages();
}
