#include "actions/item_moves.h"

#include <algorithm>
#include <vector>

#include "actions/item_lists.h"
#include "net/requests_items.h"
#include "state/game_state.h"

namespace {
bool HoldsUnits(const ItemSlot& slot) { return slot.itemId != 0 && slot.count != 0; }

// Reorders the list; returns the moved slot's new position (0: not moved).
uint8_t MoveWithinList(ItemSlotList& list, int32_t slot, int32_t place) {
    if (slot < kFirstItemRow || slot > kLastItemRow) return 0;
    if (!HoldsUnits(list[static_cast<std::size_t>(slot)])) return 0;
    std::vector<int32_t> order;
    for (int32_t s = kFirstItemRow; s <= kLastItemRow; ++s)
        if (HoldsUnits(list[static_cast<std::size_t>(s)])) order.push_back(s);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return list[static_cast<std::size_t>(a)].listPosition < list[static_cast<std::size_t>(b)].listPosition;
    });
    const auto n = static_cast<int32_t>(order.size());
    order.erase(std::find(order.begin(), order.end(), slot));
    const int32_t at = std::min(std::max(place - 1, 0), n - 1);
    order.insert(order.begin() + at, slot);
    for (int32_t s = kFirstItemRow; s <= kLastItemRow; ++s)
        if (!HoldsUnits(list[static_cast<std::size_t>(s)])) list[static_cast<std::size_t>(s)].listPosition = 0;
    for (std::size_t k = 0; k < order.size(); ++k)
        list[static_cast<std::size_t>(order[k])].listPosition = static_cast<uint8_t>(k + 1);
    RenumberItemPositions(list);
    list[0].listPosition = 0;
    return list[static_cast<std::size_t>(slot)].listPosition;
}
}  // namespace

bool MoveInventoryItem(int slot, int place) {
    ItemSlotList& pack = PlayerInventory();
    const uint8_t position = MoveWithinList(pack, slot, place);
    return position != 0 && nw_SendMoveInventoryItem(slot, position, InventoryChecksum(pack));
}

bool MoveBankItem(int slot, int place) {
    ItemSlotList& bank = BankContents();
    const uint8_t position = MoveWithinList(bank, slot, place);
    return position != 0 && nw_SendMoveBankItem(slot, position, InventoryChecksum(bank));
}

bool MovePickupItem(int slot, int place) {
    const PickupContentsRecord& pickup = PickupContents();
    if (!pickup.arrangeable || slot <= 0 || place <= 0) return false;
    return nw_SendMovePickupItem(slot, place, InventoryChecksum(pickup.slots));
}
