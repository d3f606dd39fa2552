#include "net/handlers/item_list_messages.h"

#include <array>
#include <iostream>
#include <string>

#include "actions/action_feedback.h"
#include "actions/item_use.h"
#include "actions/pack_removal.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "net/handlers/item_reason_prefixes.h"
#include "net/record_reader.h"
#include "net/requests_actions.h"
#include "state/item_list_rules.h"

namespace {
constexpr uint8_t kNoLineReason = 4;
constexpr uint8_t kDestroyedReason = 13;
constexpr uint8_t kFirstUnknownSource = 200;
constexpr std::size_t kSlotRecordBytes = 5;
// Container and bank rows above this id hold no item the client shows.
constexpr uint16_t kHighestListedItemId = 5500;
constexpr uint16_t kLastUnlistedItemId = 59999;

void AskForPack() { nw_SendAction(kActionPackRefresh, true); }

void ComparePackChecksum(uint32_t serverChecksum) {
    if (InventoryChecksum(PlayerInventory()) != serverChecksum) AskForPack();
}

// The pack's gold lies in slot 0.
uint32_t HeldGold() { return ReadGoldSlot(PlayerInventory()[0]); }
void StoreGold(uint32_t amount) { WriteGoldSlot(PlayerInventory()[0], amount); }

// An item row the client cannot show: an id beyond the item table, or, in
// the container and bank lists, any id above 5500.
bool IsUnknownPackItem(uint16_t itemId) { return itemId != 0 && !HasItemRecord(itemId); }
bool IsUnlistedItem(uint16_t itemId) {
    return IsUnknownPackItem(itemId) || (itemId > kHighestListedItemId && itemId <= kLastUnlistedItemId);
}

// Rows 1 to 38 holding such an item become empty; slot 0 is gold.
template <typename Unknown>
void EmptyUnknownRows(ItemSlotList& list, Unknown unknown) {
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        ItemSlot& row = list[static_cast<std::size_t>(slot)];
        if (unknown(row.itemId)) row = ItemSlot{};
    }
}

// The 39 slots of a whole list, popped from slot 38 down to slot 0.
ItemSlotList PopSlotList(NetworkMessage& message) {
    ItemSlotList list{};
    std::array<uint8_t, kSlotRecordBytes> bytes;
    for (int slot = kItemSlotCount - 1; slot >= 0; --slot) {
        message.PopRecord(bytes.data(), kSlotRecordBytes);
        RecordReader r{bytes.data()};
        ItemSlot& row = list[static_cast<std::size_t>(slot)];
        row.itemId = r.U16();
        row.count = r.U16();
        row.listPosition = r.U8();
    }
    return list;
}

// The container and bank rules: rows the client cannot show are emptied, an
// empty row and the gold slot have no list position.
void TidyWholeList(ItemSlotList& list) {
    EmptyUnknownRows(list, IsUnlistedItem);
    for (ItemSlot& row : list) {
        if (row.itemId == 0 && row.count == 0) row.listPosition = 0;
    }
    list[0].listPosition = 0;
}

// Whether the gain may go into the slot: false (and the pack asked for)
// when another item lies there or the stack would pass its cap.
bool AddToSlot(ItemSlot& slot, uint16_t itemId, uint16_t count) {
    if (!IsStackable(itemId)) {
        if (slot.itemId != 0 && slot.itemId != itemId) return false;
        slot.itemId = itemId;
        slot.count = count;
        return true;
    }
    if (slot.itemId == 0 && slot.count == 0) {
        slot.itemId = itemId;
        slot.count = count;
        return true;
    }
    if (slot.itemId != itemId || static_cast<int32_t>(slot.count) + count > kStackLimit) return false;
    slot.count = static_cast<uint16_t>(slot.count + count);
    return true;
}

void ShowLoss(const LossLine& loss, const std::string& what) {
    if (!loss.shown) return;
    SayToPlayer(loss.prefix + what);
    if (loss.request != 0) nw_SendAction(loss.request, true);
}
}  // namespace

void nw_HandleInventoryRefresh(NetworkMessage& message) {
    const uint32_t checksum = message.PopU32();
    const std::vector<uint8_t> positions = message.PopByteArray();
    const std::vector<uint16_t> counts = message.PopU16Array();
    const std::vector<uint16_t> itemIds = message.PopU16Array();
    if (itemIds.size() != counts.size() || counts.size() != positions.size()) {
        std::cerr << "Error: Inventory refresh message has mismatched payload sizes." << std::endl;
        return;
    }
    // Slots the refresh does not reach are empty: a short refresh leaves no
    // stale item behind.
    ItemSlotList received{};
    const std::size_t length = std::min<std::size_t>(itemIds.size(), kItemSlotCount);
    for (std::size_t i = 0; i < length; ++i) received[i] = ItemSlot{itemIds[i], counts[i], positions[i]};
    // The comparison is with the list as the server sent it: rows emptied
    // below would differ for ever, and asking again would bring the same list.
    const bool agrees = InventoryChecksum(received) == checksum;
    EmptyUnknownRows(received, IsUnknownPackItem);
    PlayerInventory() = received;
    if (!agrees) AskForPack();
}

void nw_HandleItemGained(NetworkMessage& message) {
    const uint32_t checksum = message.PopU32();
    const uint8_t listPosition = message.PopU8();
    const uint8_t slot = message.PopU8();
    const uint16_t count = message.PopU16();
    const uint16_t itemId = message.PopU16();
    const uint8_t sourceId = message.PopU8();
    const uint8_t reason = message.PopU8();

    if (sourceId >= kFirstUnknownSource) return;
    if (!IsItemRow(slot) || !HasItemRecord(itemId)) {
        AskForPack();
        return;
    }
    ItemSlot& row = PlayerInventory()[slot];
    if (!AddToSlot(row, itemId, count)) {
        AskForPack();
        return;
    }
    row.listPosition = listPosition;
    const std::string line = GainReasonPrefix(reason, sourceId) + ItemName(itemId, count);
    if (reason != kNoLineReason) SayToPlayer(line);
    ComparePackChecksum(checksum);
    const NpcProximityFlags& near = GetPlayerState().proximity;
    if (near.inShop || near.atTrader) nw_SendAction(kActionShopBuyList, true);
}

void nw_HandleGoldGained(NetworkMessage& message) {
    const uint32_t checksum = message.PopU32();
    const uint8_t amountLow = message.PopU8();
    const uint16_t amountHigh = message.PopU16();
    const uint8_t sourceId = message.PopU8();
    const uint8_t reason = message.PopU8();

    if (sourceId >= kFirstUnknownSource) {
        AskForPack();
        return;
    }
    const uint32_t old = HeldGold();
    const uint32_t gained = static_cast<uint32_t>(amountHigh) * 256u + amountLow;
    const std::string prefix = GoldGainReasonPrefix(reason, sourceId);
    if (reason != kNoLineReason) SayToPlayer(prefix + std::to_string(gained) + " " + GoldPieces(gained));
    StoreGold(old + gained);
    ComparePackChecksum(checksum);
}

void nw_HandleItemLost(NetworkMessage& message) {
    const uint32_t checksum = message.PopU32();
    const uint16_t otherId = message.PopU16();
    const uint16_t count = message.PopU16();
    const uint8_t slot = message.PopU8();
    const uint8_t reason = message.PopU8();

    // The message names a pack row without a range of its own; one outside
    // the item rows cannot be read or written, so the pack is asked for.
    if (!IsItemRow(slot)) {
        AskForPack();
        return;
    }
    const std::string name = ItemName(PlayerInventory()[slot].itemId, count);
    ShowLoss(ItemLossLine(reason, otherId), name);
    if (reason == kDestroyedReason) {
        ShowDestroyedItems(slot, count);
    } else {
        RemoveFromSlot(slot, count);
    }
    ComparePackChecksum(checksum);
}

void nw_HandleGoldLost(NetworkMessage& message) {
    const uint32_t checksum = message.PopU32();
    const uint16_t otherId = message.PopU16();
    const uint32_t amount = message.PopU32();
    const uint8_t reason = message.PopU8();

    const uint32_t old = HeldGold();
    ShowLoss(GoldLossLine(reason, otherId), std::to_string(amount) + " " + GoldPieces(amount));
    // More than is held leaves none, never a wrapped amount.
    StoreGold(amount > old ? 0 : old - amount);
    ComparePackChecksum(checksum);
}

void nw_HandlePickupContents(NetworkMessage& message) {
    ItemSlotList slots = PopSlotList(message);
    const bool arrangeable = message.PopBool();
    std::string title = message.PopString();
    TidyWholeList(slots);
    PickupContentsRecord& pickup = PickupContents();
    pickup.slots = slots;
    pickup.title = std::move(title);
    pickup.arrangeable = arrangeable;
}

void nw_HandleBankContents(NetworkMessage& message) {
    const uint32_t checksum = message.PopU32();
    ItemSlotList slots = PopSlotList(message);
    // As for the pack's refresh, the comparison is with the list as sent.
    const bool agrees = InventoryChecksum(slots) == checksum;
    TidyWholeList(slots);
    BankContents() = slots;
    if (!agrees) nw_SendAction(kActionBankRefresh, true);
}
