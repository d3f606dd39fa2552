/*
 * Turns item and gold operations into messages with a fixed field order. Most pass the request
 * throttle before anything is built; a few skip it or use the action throttle. The give requests
 * first translate their receiver into the form the wire can carry, then share one ending that
 * clears the prompt. Checksums of the pack and container are computed while the message is being
 * built, whereas the move requests take theirs from the caller.
 */
#include "net/requests_items.h"

#include "net/message_type.h"
#include "net/requests.h"
#include "shell/base/feedback.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"

namespace {
constexpr int32_t kHighestRow = kItemSlotCount - 1;  // 38
// 254 and 255 already stand for the merchant and nobody, which leaves 0 to 253 for creatures in a
// one-byte field.
constexpr int32_t kHighestGoldCreature = 253;

// Computed afresh at each call, so the value covers every change made to the pack before the
// request is built.
uint32_t PackChecksum() { return InventoryChecksum(PlayerInventory()); }

// What the give request's target field carries for a receiver; false when
// the field cannot name it.
bool ItemTarget(int32_t target, uint16_t& wire) {
    // Both special receivers are negative and must be matched before the range test, which would
    // refuse them. Creature 300 travels as 300; 254 and 255 are refused because they would read as
    // merchant or nobody; 70000 is refused rather than cut to 4464. On false, wire is left unset
    // by this function.
    if (target == kGiveToNobody) wire = kWireNobody;
    else if (target == kGiveToMerchant) wire = kWireMerchant;
    else if (target >= 0 && target <= 0xFFFF && target != kWireNobody && target != kWireMerchant)
        wire = static_cast<uint16_t>(target);
    else return false;
    return true;
}

// The merchant value has no case here, so -2 fails the range test and is refused. Creature 300 has
// to be refused too, since its low byte would name creature 44.
bool GoldTarget(int32_t target, uint8_t& wire) {
    if (target == kGiveToNobody) wire = static_cast<uint8_t>(kWireNobody);
    else if (target >= 0 && target <= kHighestGoldCreature) wire = static_cast<uint8_t>(target);
    else return false;
    return true;
}

bool SendGiven(NetworkMessage message) {
    if (!nw_SendMessage(std::move(message))) return false;
    ClearPromptSilently();  // the give is on its way: no prompt, no target mode
    return true;
}

// Serves the requests whose whole body is one byte; only the low 8 bits of the value are sent.
bool SendByte(uint16_t type, int32_t value) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(type);
    message.PushU8(static_cast<uint8_t>(value));
    return nw_SendMessage(std::move(message));
}

// The checksum is a parameter because the list that was moved may be the pack, the bank or a
// container, and only the caller knows which.
bool SendMove(uint16_t type, int32_t row, int32_t position, uint32_t checksum) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(type);
    message.PushU8(static_cast<uint8_t>(row));
    message.PushU8(static_cast<uint8_t>(position));
    message.PushU32(checksum);
    return nw_SendMessage(std::move(message));
}
}  // namespace

bool nw_SendGiveItem(int32_t target, int32_t row, int32_t count) {
    // The casts turn a negative row into a huge unsigned number, so one comparison refuses both
    // ends: -1 becomes 4294967295, and 39 is above 38 as it stands.
    if (static_cast<uint32_t>(row) > static_cast<uint32_t>(kHighestRow) || count == 0) return false;
    uint16_t wireTarget = 0;
    if (!ItemTarget(target, wireTarget)) {
        ShowFeedback(kCannotGiveItemsText, false, true);
        return false;
    }
    // Asked only after the row, count and receiver have passed, so a request refused for its
    // arguments leaves the throttle alone.
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(GiveItemRequest);
    message.PushU16(wireTarget);
    message.PushU8(static_cast<uint8_t>(row));
    // Only the low 16 bits travel, so the count must not exceed 65535.
    message.PushU16(static_cast<uint16_t>(count));
    message.PushU32(PackChecksum());
    return SendGiven(std::move(message));
}

bool nw_SendGiveGold(int32_t target, int32_t amount) {
    uint8_t wireTarget = 0;
    if (!GoldTarget(target, wireTarget)) {
        ShowFeedback(kCannotGiveGoldText, false, true);
        return false;
    }
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(GiveGoldRequest);
    message.PushU8(wireTarget);
    message.PushU32(static_cast<uint32_t>(amount));
    message.PushU32(PackChecksum());
    return SendGiven(std::move(message));
}

bool nw_SendTakeItem(int32_t row, int32_t amount) {
    if (!nw_ThrottleRequest()) return false;
    // A take changes two lists, so the message carries a checksum for each, the pack's before the
    // container's. Both have the same width, so swapping them would go unnoticed when compiling.
    const uint32_t pack = PackChecksum();
    const uint32_t container = InventoryChecksum(PickupContents().slots);
    NetworkMessage message(TakeItemRequest);
    message.PushU8(static_cast<uint8_t>(row));
    message.PushU32(static_cast<uint32_t>(amount));
    message.PushU32(pack);
    message.PushU32(container);
    return nw_SendMessage(std::move(message));
}

bool nw_SendBuy(int32_t itemId, int32_t count) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(BuyRequest);
    message.PushU16(static_cast<uint16_t>(itemId));
    message.PushU16(static_cast<uint16_t>(count));
    message.PushU32(PackChecksum());
    return nw_SendMessage(std::move(message));
}

// The use is already applied to the pack when this runs, so the checksum describes the pack after
// the use, and a throttle refusal here would leave that change unannounced.
bool nw_SendUseItem(int32_t row) {
    NetworkMessage message(UseItemRequest);
    message.PushU8(static_cast<uint8_t>(row));
    message.PushU32(PackChecksum());
    return nw_SendMessage(std::move(message));
}

bool nw_SendCraft(int32_t itemType) {
    NetworkMessage message(CraftRequest);
    message.PushU16(static_cast<uint16_t>(itemType));
    message.PushU32(PackChecksum());
    return nw_SendMessage(std::move(message));
}

// Carries no checksum and passes no throttle; false can come only from nw_SendMessage.
bool nw_SendEquip(int32_t equipmentSlot, int32_t packRow) {
    NetworkMessage message(EquipRequest);
    message.PushU8(static_cast<uint8_t>(equipmentSlot));
    message.PushU8(static_cast<uint8_t>(packRow));
    return nw_SendMessage(std::move(message));
}

bool nw_SendWithdraw(int32_t row, int32_t amount) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(WithdrawRequest);
    message.PushU8(static_cast<uint8_t>(row));
    message.PushU32(static_cast<uint32_t>(amount));
    return nw_SendMessage(std::move(message));
}

bool nw_SendMoveBankItem(int32_t row, int32_t newPosition, uint32_t checksum) {
    return SendMove(MoveBankItemRequest, row, newPosition, checksum);
}
bool nw_SendMoveInventoryItem(int32_t row, int32_t newPosition, uint32_t checksum) {
    return SendMove(MoveInventoryItemRequest, row, newPosition, checksum);
}
bool nw_SendMovePickupItem(int32_t fromRow, int32_t toRow, uint32_t checksum) {
    return SendMove(MovePickupItemRequest, fromRow, toRow, checksum);
}

bool nw_SendRepair(int32_t row) { return SendByte(RepairRequest, row); }

bool nw_SendRingTrade(int32_t row, int32_t itemId) {
    if (!nw_ThrottleAction()) return false;
    NetworkMessage message(RingTradeRequest);
    message.PushU16(static_cast<uint8_t>(row));  // the row's low 8 bits, in two bytes
    message.PushU16(static_cast<uint16_t>(itemId));
    return nw_SendMessage(std::move(message));
}

bool nw_SendTransferRequest(int32_t recipientId, int32_t bankRow, int32_t amount, int32_t itemId, int32_t count) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(TransferRequest);
    // The order of this list is the order of the fields on the wire, each 32 bits wide.
    for (int32_t value : {recipientId, bankRow, amount, itemId, count}) message.PushU32(static_cast<uint32_t>(value));
    return nw_SendMessage(std::move(message));
}

bool nw_SendConfirmTransfer(int32_t answer) { return SendByte(ConfirmTransferRequest, answer); }
bool nw_SendAcceptTransfer(int32_t answer) { return SendByte(AcceptTransferRequest, answer); }
