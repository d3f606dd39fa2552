/*
 * Works out how much of an item or of gold a slot list can take, changes the list, and builds the
 * message that reports the change. A gain asks UnitsTaken or GoldTaken first, then writes through
 * AddToSlot or to the gold row, and computes the checksum last so that it covers the changed list.
 * SlotFor alone chooses the destination row; callers that ask it again rely on the list not having
 * changed in between. Row 0 holds the gold, while items are looked for from kFirstItemRow to
 * kLastItemRow.
 */
#include "pack.h"

#include <algorithm>
#include <vector>

#include "data/item_conditions.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "loopback/sample_messages.h"
#include "net/message_type.h"
#include "state/item_list_rules.h"

namespace {

// Occupied rows alone count, because TakeFromSlot leaves the old position in a row it empties.
// Gaps are not filled: positions 1, 2 and 5 give 6, and a list without items gives 1.
uint8_t NextPosition(const ItemSlotList& list) {
    uint8_t last = 0;
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
        if (list[slot].itemId != 0) last = std::max(last, list[slot].listPosition);
    return uint8_t(last + 1);
}
}  // namespace

void BuildItemRules() {
    BuildItemTypeTable();
    InitItemConditionTable();
}

int SlotFor(const ItemSlotList& list, uint16_t itemId) {
    // A full stack is still the answer here, so a stacking item never spills into a second row;
    // UnitsTaken then finds no room.
    if (IsStackable(itemId))
        for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
            if (list[slot].itemId == itemId) return slot;
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
        if (list[slot].itemId == 0 && list[slot].count == 0) return slot;
    return -1;
}

uint16_t NewPiecesCount(uint16_t itemId, uint16_t count) {
    return IsStackable(itemId) ? count : uint16_t(NewItemCondition(itemId));
}

std::optional<uint16_t> UnitsTaken(const ItemSlotList& into, uint16_t itemId, uint16_t count) {
    const int slot = SlotFor(into, itemId);
    if (slot < 0 || itemId == 0) return std::nullopt;
    // The count is a condition here, so the stack limit does not apply and a piece at condition 0
    // is still taken.
    if (!IsStackable(itemId)) return count;
    const uint32_t held = into[slot].itemId == itemId ? into[slot].count : 0;
    // The min keeps the unsigned subtraction from wrapping should the stack already be above the
    // limit. Were the limit 100, a stack of 90 offered 25 would take 10.
    const uint32_t room = uint32_t(kStackLimit) - std::min<uint32_t>(held, kStackLimit);
    const uint16_t taken = uint16_t(std::min<uint32_t>(count, room));
    if (taken == 0) return std::nullopt;
    return taken;
}

std::optional<uint16_t> UnitsToMove(const ItemSlot& from, uint32_t asked, const ItemSlotList& into) {
    return UnitsTaken(into, from.itemId, MovableCount(from, asked));
}

uint32_t GoldTaken(const ItemSlotList& into, uint32_t amount) {
    // The inner min gives a room of 0, not a wrapped huge number, when the slot already holds more
    // than the cap.
    return std::min(amount, kGoldCap - std::min(kGoldCap, ReadGoldSlot(into[0])));
}

// The slot must be a real row, as SlotFor's -1 is not checked here. Unless the same stacking item
// is there, the row is overwritten whole.
void AddToSlot(ItemSlotList& list, int slot, uint16_t itemId, uint16_t count) {
    ItemSlot& s = list[slot];
    if (s.itemId == itemId && IsStackable(itemId)) {
        // The sum is made in 32 bits so that it cannot wrap before it is held to the limit.
        s.count = uint16_t(std::min<uint32_t>(kStackLimit, uint32_t(s.count) + count));
        return;
    }
    s = ItemSlot{itemId, count, NextPosition(list)};
}

void TakeFromSlot(ItemSlotList& list, int slot, uint16_t count) {
    ItemSlot& s = list[slot];
    if (IsStackable(s.itemId)) {
        s.count = uint16_t(s.count > count ? s.count - count : 0);
        if (s.count == 0) s.itemId = 0;
    } else {
        s.itemId = 0;
        s.count = 0;
    }
}

uint16_t MovableCount(const ItemSlot& slot, uint32_t asked) {
    if (!IsStackable(slot.itemId)) return slot.count;
    return uint16_t(std::min<uint32_t>(slot.count, asked));
}

std::optional<NetworkMessage> GainItem(ItemSlotList& pack, uint16_t itemId, uint16_t count, uint8_t reason) {
    const auto taken = UnitsTaken(pack, itemId, count);
    if (!taken) return std::nullopt;
    count = *taken;
    // Nothing has changed since UnitsTaken asked, so this is the same row and cannot be -1.
    const int slot = SlotFor(pack, itemId);
    AddToSlot(pack, slot, itemId, count);
    NetworkMessage m(MsgItemGained);
    m.PushU8(reason);
    m.PushU8(0);
    m.PushU16(itemId);
    m.PushU16(count);
    m.PushU8(uint8_t(slot));
    m.PushU8(pack[slot].listPosition);
    m.PushU32(InventoryChecksum(pack));
    return m;
}

std::optional<NetworkMessage> LoseItem(ItemSlotList& pack, int slot, uint16_t count, uint8_t reason, uint16_t otherId) {
    if (!IsItemRow(slot) || pack[slot].itemId == 0) return std::nullopt;
    TakeFromSlot(pack, slot, count);
    NetworkMessage m(MsgItemLost);
    m.PushU8(reason);
    m.PushU8(uint8_t(slot));
    m.PushU16(count);
    m.PushU16(otherId);
    m.PushU32(InventoryChecksum(pack));
    return m;
}

std::optional<NetworkMessage> MoveToList(ItemSlotList& pack, int slot, uint32_t count, ItemSlotList& into,
                                         uint8_t reason) {
    if (!IsItemRow(slot) || pack[slot].itemId == 0) return std::nullopt;
    const uint16_t itemId = pack[slot].itemId;
    const auto moved = UnitsToMove(pack[slot], count, into);
    if (!moved) return std::nullopt;
    // The destination is filled first, but only once the amount is known. LoseItem repeats checks
    // already passed above, so with two separate lists the units do not end up in both.
    AddToSlot(into, SlotFor(into, itemId), itemId, *moved);
    return LoseItem(pack, slot, *moved, reason);
}

NetworkMessage GainGold(ItemSlotList& pack, uint32_t amount, uint8_t reason) {
    amount = GoldTaken(pack, amount);
    WriteGoldSlot(pack[0], ReadGoldSlot(pack[0]) + amount);
    NetworkMessage m(MsgGoldGained);
    m.PushU8(reason);
    m.PushU8(0);
    // The amount travels as three bytes, the upper two first: 70000 goes out as 273 and 112, since
    // 273 * 256 + 112 = 70000.
    m.PushU16(uint16_t(amount >> 8));
    m.PushU8(uint8_t(amount & 0xFF));
    m.PushU32(InventoryChecksum(pack));
    return m;
}

std::optional<NetworkMessage> LoseGold(ItemSlotList& pack, uint32_t amount, uint8_t reason, uint16_t otherId) {
    const uint32_t gold = ReadGoldSlot(pack[0]);
    // A payment is all or nothing, unlike a gain, which is cut down to what fits.
    if (amount == 0 || amount > gold) return std::nullopt;
    WriteGoldSlot(pack[0], gold - amount);
    NetworkMessage m(MsgGoldLost);
    m.PushU8(reason);
    m.PushU32(amount);
    m.PushU16(otherId);
    m.PushU32(InventoryChecksum(pack));
    return m;
}

NetworkMessage PackMessage(const ItemSlotList& pack) { return PackRefreshMessage(pack, pack.size()); }

NetworkMessage BankMessage(const ItemSlotList& bank) { return BankContentsMessage(bank); }

NetworkMessage PileMessage(const ItemSlotList& items, const std::string& title) {
    NetworkMessage m(MsgPickupContents);
    m.PushString(title);
    m.PushBool(false);  // a pile on the ground is no chest: its rows keep their order
    PushSlotRecords(m, items);
    return m;
}

// Lists the other filled rows in shown order, puts this one among them and numbers them from 1.
// With A, B, C at 1, 2, 3, moving C to place 1 gives C, A, B.
void MoveRowToPlace(ItemSlotList& list, int slot, int place) {
    if (!IsItemRow(slot) || list[slot].itemId == 0 || list[slot].count == 0) return;
    std::vector<int> order;
    for (int s = kFirstItemRow; s <= kLastItemRow; ++s)
        if (list[s].itemId != 0 && list[s].count != 0 && s != slot) order.push_back(s);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return list[a].listPosition < list[b].listPosition; });
    // A place below 1 means the front, and one past the end means last.
    const int at = std::clamp(place - 1, 0, int(order.size()));
    order.insert(order.begin() + at, slot);
    for (int s = kFirstItemRow; s <= kLastItemRow; ++s)
        if (list[s].itemId == 0 || list[s].count == 0) list[s].listPosition = 0;
    for (size_t k = 0; k < order.size(); ++k) list[order[k]].listPosition = uint8_t(k + 1);
    RenumberItemPositions(list);
    list[0].listPosition = 0;
}
