/*
 * Hands entries from the network thread to the main thread through one mutex-guarded queue.
 * Offers, pushes and events all append through AppendLocked, which keeps a running byte count, and
 * takes lower that count by the same measure. A refused offer leaves its callback behind; the take
 * that frees enough room removes it and runs it after unlocking.
 */
#include "net/inbox.h"

#include <mutex>
#include <utility>

namespace {
std::mutex g_inboxMutex;
// Everything below is guarded by the mutex.
InboxQueue g_inbox;
std::size_t g_heldBytes = 0;
std::size_t g_highWaterBytes = 0;
uint64_t g_refusedOffers = 0;
std::function<void()> g_onRoom;  // of the refused offer; empty when none waits

std::size_t MessageBytes(const NetworkMessage& message) { return sizeof(InboxEntry) + message.body.size(); }

// The caller must already hold the mutex. The size is counted before the move, which may empty the
// body.
void AppendLocked(InboxEntry entry) {
    g_heldBytes += nw_InboxEntryBytes(entry);
    if (g_heldBytes > g_highWaterBytes) g_highWaterBytes = g_heldBytes;
    g_inbox.push_back(std::move(entry));
}

void Append(InboxEntry entry) {
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    AppendLocked(std::move(entry));
}
}  // namespace

std::size_t nw_InboxEntryBytes(const InboxEntry& entry) { return MessageBytes(entry.message); }

bool nw_OfferIncomingMessage(NetworkMessage& message, std::function<void()> onRoom) {
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    // Check and append share one lock, so no other thread can use up the room between them; a
    // total of exactly kInboxByteLimit still fits.
    if (g_heldBytes + MessageBytes(message) > kInboxByteLimit) {
        ++g_refusedOffers;
        g_onRoom = std::move(onRoom);
        return false;
    }
    AppendLocked(InboxEntry{InboxEntryKind::Message, std::move(message), 0});
    return true;
}

void nw_PushIncomingMessage(NetworkMessage message) {
    Append(InboxEntry{InboxEntryKind::Message, std::move(message), 0});
}

void nw_PushConnectionEvent(InboxEntryKind kind, uint64_t connectionId) {
    Append(InboxEntry{kind, NetworkMessage{}, connectionId});
}

InboxQueue nw_TakeIncomingMessages(std::size_t maxBytes, std::size_t maxEntries) {
    InboxQueue taken;
    std::function<void()> onRoom;
    {
        std::lock_guard<std::mutex> lock(g_inboxMutex);
        if (maxBytes == SIZE_MAX && maxEntries == SIZE_MAX) {
            taken.swap(g_inbox);
            g_heldBytes = 0;
        } else {
            std::size_t takenBytes = 0;
            while (!g_inbox.empty()) {
                const std::size_t bytes = nw_InboxEntryBytes(g_inbox.front());
                // The first entry passes whatever its size, so a large one cannot block the queue.
                // With maxBytes 1000 and entries of 800 and 300, the 800 is taken and the sum of
                // 1100 stops the loop.
                if (!taken.empty() && (takenBytes + bytes > maxBytes || taken.size() >= maxEntries)) break;
                takenBytes += bytes;
                g_heldBytes -= bytes;
                taken.push_back(std::move(g_inbox.front()));
                g_inbox.pop_front();
            }
        }
        // The exchange empties g_onRoom under the lock, so a kept callback runs once.
        if (g_onRoom && g_heldBytes <= kInboxResumeBytes) onRoom = std::exchange(g_onRoom, nullptr);
    }
    // Outside the lock: onRoom hands work to the network thread, which may
    // be offering the next message already.
    if (onRoom) onRoom();
    return taken;
}

void nw_DiscardIncomingMessages() {
    // Destroyed after the lock is released.
    InboxQueue discarded;
    std::function<void()> onRoom;
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    discarded.swap(g_inbox);
    onRoom.swap(g_onRoom);
    g_heldBytes = 0;
}

InboxUse nw_GetInboxUse() {
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    return InboxUse{g_heldBytes, g_highWaterBytes, g_refusedOffers, static_cast<bool>(g_onRoom)};
}

void nw_ResetInboxUse() {
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    // Not zero: entries still queued count towards the new peak.
    g_highWaterBytes = g_heldBytes;
    g_refusedOffers = 0;
}
