#include "net/inbox.h"

#include <mutex>

namespace {
std::mutex g_inboxMutex;
InboxQueue g_inbox;

void Append(InboxEntry entry) {
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    g_inbox.push_back(std::move(entry));
}
}  // namespace

void nw_PushIncomingMessage(NetworkMessage message) {
    Append(InboxEntry{InboxEntryKind::Message, std::move(message), 0});
}

void nw_PushConnectionEvent(InboxEntryKind kind, uint64_t connectionId) {
    Append(InboxEntry{kind, NetworkMessage{}, connectionId});
}

InboxQueue nw_TakeIncomingMessages() {
    InboxQueue taken;
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    taken.swap(g_inbox);
    return taken;
}

void nw_DiscardIncomingMessages() {
    // Destroyed after the lock is released.
    InboxQueue discarded = nw_TakeIncomingMessages();
}
