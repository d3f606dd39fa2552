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
#include "net/server_text.h"
#include "state/item_list_rules.h"

namespace {
constexpr uint8_t kNoLineReason = 4;
constexpr uint8_t kDestroyedReason = 13;
constexpr uint8_t kFirstUnknownSource = 200;
constexpr std::size_t kSlotRecordBytes = 5;

void AskForPack() { nw_SendAction(kActionPackRefresh, true); }

void ComparePackChecksum(uint32_t serverChecksum) {
    if (InventoryChecksum(PlayerInventory()) != serverChecksum) AskForPack();
}

// The pack's gold lies in slot 0.
uint32_t HeldGold() { return ReadGoldSlot(PlayerInventory()[0]); }
void StoreGold(uint32_t amount) { WriteGoldSlot(PlayerInventory()[0], amount); }

// Container and bank rows from above the listed ids to the first container
// mark hold no item; the marks (locked, can't take) the pickup window reads.
bool IsUnlistedItem(uint16_t itemId) { return itemId > kHighestListedItemId && itemId < kFirstContainerMark; }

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

// The container and bank rules: item rows 1 to 38 of an unlisted id are
// emptied (slot 0 is gold), an empty row and the gold slot have no list
// position. Every other row stays as sent, a row of an id without an item
// record too, so that the list and its checksum are the server's.
void TidyWholeList(ItemSlotList& list) {
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        ItemSlot& row = list[static_cast<std::size_t>(slot)];
        if (IsUnlistedItem(row.itemId)) row = ItemSlot{};
    }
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
    // The server sends the pack whole: slots the refresh does not reach are
    // empty, so a short refresh leaves no stale item behind. Every row is
    // kept as sent, one of an id without an item record too (it shows by its
    // number and is never used), so that the later gains and losses and the
    // item requests compare and carry the checksum of the server's list.
    ItemSlotList received{};
    const std::size_t length = std::min<std::size_t>(itemIds.size(), kItemSlotCount);
    for (std::size_t i = 0; i < length; ++i) received[i] = ItemSlot{itemIds[i], counts[i], positions[i]};
    PlayerInventory() = received;
    // A row the pack leaves empty is worn no more, or the next item gained
    // into it would show worn; the server already knows.
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        if (received[static_cast<std::size_t>(slot)].itemId == 0) TakeOffRowLocally(slot);
    }
    ComparePackChecksum(checksum);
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
    if (!IsItemRow(slot) || itemId == 0) {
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
    std::string title = PopServerText(message);
    TidyWholeList(slots);
    PickupContentsRecord& pickup = PickupContents();
    pickup.slots = slots;
    pickup.title = std::move(title);
    pickup.arrangeable = arrangeable;
}

void nw_HandleBankContents(NetworkMessage& message) {
    const uint32_t checksum = message.PopU32();
    ItemSlotList slots = PopSlotList(message);
    // The comparison is with the list as sent: rows of unlisted ids emptied
    // below would differ for ever, and asking again would bring the same list.
    const bool agrees = InventoryChecksum(slots) == checksum;
    TidyWholeList(slots);
    BankContents() = slots;
    if (!agrees) nw_SendAction(kActionBankRefresh, true);
}
