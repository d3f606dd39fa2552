/*
 * Works through one frame's share of the inbox, sending messages to handlers by type code and
 * connection events to the connection code. Both kinds travel in one queue, so a handler sees the
 * connection state as it stood when its message's turn came. Unknown or unreadable messages are
 * dropped one by one without stopping the batch. The timers close each run, whether or not
 * anything had arrived.
 */
#include "net/handlers/dispatcher.h"

#include <array>
#include <iostream>

#include "net/handlers/connection_events.h"
#include "net/handlers/item_list_messages.h"
#include "net/handlers/light_and_time.h"
#include "net/handlers/login_messages.h"
#include "net/handlers/object_names.h"
#include "net/handlers/skills_and_equipment.h"
#include "net/handlers/text_messages.h"
#include "net/handlers/trade_messages.h"
#include "net/handlers/window_messages.h"
#include "net/handlers/world_data.h"
#include "net/handlers/world_update.h"
#include "net/inbox.h"
#include "net/message_type.h"

namespace {
using MessageHandler = void (*)(NetworkMessage&);

// One row of the table. The name is kept beside the pointer because a function pointer cannot be
// printed as its name.
struct HandlerEntry {
    MessageHandler handler = nullptr;
    const char* name = nullptr;  // the handler's name, for the error line
};

using HandlerTable = std::array<HandlerEntry, kHighestMessageType + 1>;

// Handlers by type code; every other code is dropped. Nothing else in the
// client switches on message codes.
constexpr HandlerTable BuildHandlerTable() {
    // Starts with all rows empty, so codes between the assigned ones have a null handler and count
    // as unhandled. A new message type needs its row here. The name string is typed by hand and
    // has to follow a renamed handler, as nothing checks that the two agree.
    HandlerTable table{};
    table[MsgWorldUpdate] = {nw_HandleWorldUpdate, "nw_HandleWorldUpdate"};
    table[MsgInventoryRefresh] = {nw_HandleInventoryRefresh, "nw_HandleInventoryRefresh"};
    table[MsgItemGained] = {nw_HandleItemGained, "nw_HandleItemGained"};
    table[MsgGoldGained] = {nw_HandleGoldGained, "nw_HandleGoldGained"};
    table[MsgItemLost] = {nw_HandleItemLost, "nw_HandleItemLost"};
    table[MsgGoldLost] = {nw_HandleGoldLost, "nw_HandleGoldLost"};
    table[MsgPickupContents] = {nw_HandlePickupContents, "nw_HandlePickupContents"};
    table[MsgBankContents] = {nw_HandleBankContents, "nw_HandleBankContents"};
    table[MsgSkillLevels] = {nw_HandleSkillLevels, "nw_HandleSkillLevels"};
    table[MsgMusicRegions] = {nw_HandleMusicRegions, "nw_HandleMusicRegions"};
    table[MsgGameEvent] = {nw_HandleGameEvent, "nw_HandleGameEvent"};
    table[MsgSkillRaised] = {nw_HandleSkillRaised, "nw_HandleSkillRaised"};
    table[MsgSoundCatalogue] = {nw_HandleSoundCatalogue, "nw_HandleSoundCatalogue"};
    table[MsgEquipmentSlots] = {nw_HandleEquipmentSlots, "nw_HandleEquipmentSlots"};
    table[MsgSpeech] = {nw_HandleSpeech, "nw_HandleSpeech"};
    table[MsgShopBuyList] = {nw_HandleShopBuyList, "nw_HandleShopBuyList"};
    table[MsgShopSellList] = {nw_HandleShopSellList, "nw_HandleShopSellList"};
    table[MsgIdentificationResult] = {nw_HandleIdentificationResult, "nw_HandleIdentificationResult"};
    table[MsgLightingOverride] = {nw_HandleLightingOverride, "nw_HandleLightingOverride"};
    table[MsgSystemMessage] = {nw_HandleSystemMessage, "nw_HandleSystemMessage"};
    table[MsgObjectName] = {nw_HandleObjectName, "nw_HandleObjectName"};
    table[MsgCreateCharacterResult] = {nw_HandleCreateCharacterResult, "nw_HandleCreateCharacterResult"};
    table[MsgObjectNameRemoved] = {nw_HandleObjectNameRemoved, "nw_HandleObjectNameRemoved"};
    table[MsgRepairResult] = {nw_HandleRepairResult, "nw_HandleRepairResult"};
    table[MsgPetNames] = {nw_HandlePetNames, "nw_HandlePetNames"};
    table[MsgClearObjectNames] = {nw_HandleClearObjectNames, "nw_HandleClearObjectNames"};
    table[MsgMapChange] = {nw_HandleMapChange, "nw_HandleMapChange"};
    table[MsgServerTime] = {nw_HandleServerTime, "nw_HandleServerTime"};
    table[MsgTrackingMarks] = {nw_HandleTrackingMarks, "nw_HandleTrackingMarks"};
    table[MsgMoveDelayBonus] = {nw_HandleMoveDelayBonus, "nw_HandleMoveDelayBonus"};
    table[MsgSpecialAttackCleared] = {nw_HandleSpecialAttackCleared, "nw_HandleSpecialAttackCleared"};
    table[MsgHotkeyBinding] = {nw_HandleHotkeyBinding, "nw_HandleHotkeyBinding"};
    table[MsgForetellerOffer] = {nw_HandleForetellerOffer, "nw_HandleForetellerOffer"};
    table[MsgDarkness] = {nw_HandleDarkness, "nw_HandleDarkness"};
    table[MsgRingTraderOffer] = {nw_HandleRingTraderOffer, "nw_HandleRingTraderOffer"};
    table[MsgSwiftStridesCounter] = {nw_HandleSwiftStridesCounter, "nw_HandleSwiftStridesCounter"};
    table[MsgPartyMember] = {nw_HandlePartyMember, "nw_HandlePartyMember"};
    table[MsgTransferQuestion] = {nw_HandleTransferQuestion, "nw_HandleTransferQuestion"};
    table[MsgTransferOffer] = {nw_HandleTransferOffer, "nw_HandleTransferOffer"};
    table[MsgLightingSchedule] = {nw_HandleLightingSchedule, "nw_HandleLightingSchedule"};
    table[MsgVersionCheckResult] = {nw_HandleVersionCheckResult, "nw_HandleVersionCheckResult"};
    table[MsgLoginResult] = {nw_HandleLoginResult, "nw_HandleLoginResult"};
    table[MsgLoggedOff] = {nw_HandleLoggedOff, "nw_HandleLoggedOff"};
    return table;
}

// Built once and constant afterwards, so lookups need no lock and a row cannot change while
// messages are being handled.
const HandlerTable kHandlers = BuildHandlerTable();
}  // namespace

bool nw_HasMessageHandler(uint16_t type) {
    // Only server message codes lie inside the table.
    return nw_MessageDirection(type) == MessageDirection::ServerMessage && kHandlers[type].handler != nullptr;
}

bool nw_DispatchMessage(NetworkMessage& message) {
    // This check also covers the lookup below, which indexes the table without a test of its own
    // and calls the handler without a null check.
    if (!nw_HasMessageHandler(message.type)) return false;
    const HandlerEntry& entry = kHandlers[message.type];
    try {
        // The handler gets the message by reference and reads it in place. Only a CodecError turns
        // into a dropped message; any other exception passes on to the caller.
        entry.handler(message);
    } catch (const CodecError& error) {
        // Handlers take every field before they change anything, so the
        // message is dropped whole and the next one goes on.
        std::cerr << "[" << entry.name << "] Exception: " << error.what() << std::endl;
        return false;
    }
    return true;
}

bool nw_ProcessIncomingMessages() {
    // The batch is a local queue, so what arrives while it is being handled waits for a later
    // frame. For example, 1200 small messages that stay under the byte limit take three frames:
    // 512, 512 and 176.
    InboxQueue batch = nw_TakeIncomingMessages(kDispatchBytesPerFrame, kDispatchEntriesPerFrame);
    // Read before the loop, which empties the batch. It tells whether entries were taken, so it is
    // true even when each of them was a message that got dropped.
    const bool any = !batch.empty();
    while (!batch.empty()) {
        // Moved out before the pop, because pop_front destroys the element that front refers to.
        InboxEntry entry = std::move(batch.front());
        batch.pop_front();
        if (entry.kind == InboxEntryKind::Message) {
            // The result is ignored on purpose of the loop: a dropped message has already been
            // reported where needed, and the next entry is handled all the same.
            nw_DispatchMessage(entry.message);
        } else {
            // Applied at its place in the queue. When a log-off and the loss of the same
            // connection arrive in one batch, the log-off is handled first and the loss is then
            // judged against the state it left.
            nw_ApplyConnectionEvent(entry.kind, entry.connectionId);
        }
    }
    // Runs after the batch, so a login answer taken in this frame is handled before the login
    // time-out is checked, and an automatic login requested by a session start goes out in the
    // same frame.
    nw_RunConnectionTimers();
    return any;
}
