/*
 * Drains the inbox once per call and routes each message through a table indexed by its type code.
 * Connection events are applied first, then the batch is worked through in order, then the timers
 * run on the state the handlers left behind. A dropped message does not stop the ones after it.
 */
#include "net/dispatcher.h"

#include <array>
#include <iostream>

#include "net/handlers/connection_events.h"
#include "net/handlers/login_messages.h"
#include "net/handlers/world_update.h"
#include "net/inbox.h"
#include "net/message_type.h"

namespace {
using MessageHandler = void (*)(NetworkMessage&);

struct HandlerEntry {
    MessageHandler handler = nullptr;
    const char* name = nullptr;  // the handler's name, for the error line
};

using HandlerTable = std::array<HandlerEntry, kHighestMessageType + 1>;

// Handlers by type code; every other code is dropped.
constexpr HandlerTable BuildHandlerTable() {
    // Value-initialised, so a code without a row keeps a null handler, which the lookup reads as
    // "drop".
    HandlerTable table{};
    table[MsgWorldUpdate] = {nw_HandleWorldUpdate, "nw_HandleWorldUpdate"};
    table[MsgVersionCheckResult] = {nw_HandleVersionCheckResult, "nw_HandleVersionCheckResult"};
    table[MsgLoginResult] = {nw_HandleLoginResult, "nw_HandleLoginResult"};
    table[MsgLoggedOff] = {nw_HandleLoggedOff, "nw_HandleLoggedOff"};
    return table;
}

const HandlerTable kHandlers = BuildHandlerTable();
}  // namespace

bool nw_DispatchMessage(NetworkMessage& message) {
    // Must come before the lookup: the type indexes the array directly, and the array does not
    // check its index.
    if (nw_MessageDirection(message.type) != MessageDirection::ServerMessage) return false;
    const HandlerEntry& entry = kHandlers[message.type];
    if (entry.handler == nullptr) return false;
    try {
        entry.handler(message);
    } catch (const CodecError& error) {
        // Handlers take every field before they change anything, so the
        // message is dropped whole and the next one goes on.
        std::cerr << "[" << entry.name << "] Exception: " << error.what() << std::endl;
        return false;
    }
    return true;
}

bool nw_HasMessageHandler(uint16_t type) {
    return nw_MessageDirection(type) == MessageDirection::ServerMessage && kHandlers[type].handler != nullptr;
}

void nw_ProcessIncomingMessages() {
    nw_ApplyConnectionEvents();
    InboxQueue batch = nw_TakeIncomingMessages();
    while (!batch.empty()) {
        InboxEntry entry = std::move(batch.front());
        batch.pop_front();
        // A non-zero id marks a lost connection instead of a message. It is judged at its place in
        // the queue, after the messages that came before it have taken effect.
        if (entry.lostConnection != 0) {
            nw_JudgeConnectionLoss(entry.lostConnection);
        } else {
            nw_DispatchMessage(entry.message);
        }
    }
    nw_RunConnectionTimers();
}
