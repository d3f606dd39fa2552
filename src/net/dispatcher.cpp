#include "net/dispatcher.h"

#include <array>

#include "net/handlers/connection_events.h"
#include "net/handlers/login_messages.h"
#include "net/inbox.h"
#include "net/message_type.h"

namespace {
using MessageHandler = void (*)(NetworkMessage&);

// Handlers by type code; every server message without one yet is dropped.
constexpr std::array<MessageHandler, kHighestMessageType + 1> BuildHandlerTable() {
    std::array<MessageHandler, kHighestMessageType + 1> table{};
    table[MsgVersionCheckResult] = nw_HandleVersionCheckResult;
    table[MsgLoginResult] = nw_HandleLoginResult;
    table[MsgLoggedOff] = nw_HandleLoggedOff;
    return table;
}

const std::array<MessageHandler, kHighestMessageType + 1> kHandlers = BuildHandlerTable();
}  // namespace

bool nw_DispatchMessage(NetworkMessage& message) {
    if (nw_MessageDirection(message.type) != MessageDirection::ServerMessage) return false;
    const MessageHandler handler = kHandlers[message.type];
    if (handler == nullptr) return false;
    try {
        handler(message);
    } catch (const CodecError&) {
        // Handlers take every field before they change anything, so the
        // message is dropped whole and the next one goes on.
        return false;
    }
    return true;
}

void nw_ProcessIncomingMessages() {
    nw_ApplyConnectionEvents();
    MessageQueue batch = nw_TakeIncomingMessages();
    while (!batch.empty()) {
        NetworkMessage message = std::move(batch.front());
        batch.pop_front();
        nw_DispatchMessage(message);
    }
    nw_RunConnectionTimers();
}
