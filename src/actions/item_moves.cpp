#include "actions/item_moves.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "net/requests_items.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"

namespace {
using SendMove = bool (*)(int32_t row, int32_t newPosition, uint32_t checksum);

bool HoldsItem(const ItemSlot& slot) { return slot.itemId != 0 && slot.count != 0; }

// The list with the slot moved to the place: the rows that hold an item in
// their shown order, the moved one taken out and put back at its place,
// numbered from 1; every other slot at position 0, then renumbered (a row
// with an id but no count is thus shown first).
ItemSlotList Reordered(const ItemSlotList& list, int slot, int place) {
    std::array<int, kLastItemRow> order{};
    std::size_t count = 0;
    for (int s = kFirstItemRow; s <= kLastItemRow; ++s)
        if (HoldsItem(list[static_cast<std::size_t>(s)])) order[count++] = s;
    const auto end = order.begin() + static_cast<std::ptrdiff_t>(count);
    std::stable_sort(order.begin(), end, [&list](int a, int b) {
        return list[static_cast<std::size_t>(a)].listPosition < list[static_cast<std::size_t>(b)].listPosition;
    });
    const auto moved = std::find(order.begin(), end, slot);
    std::rotate(moved, moved + 1, end);  // the moved slot now last
    const std::ptrdiff_t index = std::min<std::ptrdiff_t>(std::max(place - 1, 0), static_cast<std::ptrdiff_t>(count) - 1);
    std::rotate(order.begin() + index, end - 1, end);

    ItemSlotList result = list;
    for (int s = kFirstItemRow; s <= kLastItemRow; ++s)
        if (!HoldsItem(result[static_cast<std::size_t>(s)])) result[static_cast<std::size_t>(s)].listPosition = 0;
    for (std::size_t k = 0; k < count; ++k)
        result[static_cast<std::size_t>(order[k])].listPosition = static_cast<uint8_t>(k + 1);
    RenumberItemPositions(result);
    result[0].listPosition = 0;
    return result;
}

bool MoveWithin(ItemSlotList& list, int slot, int place, SendMove send) {
    if (slot < kFirstItemRow || slot > kLastItemRow) return false;
    if (!HoldsItem(list[static_cast<std::size_t>(slot)])) return false;
    const ItemSlotList moved = Reordered(list, slot, place);
    const uint8_t position = moved[static_cast<std::size_t>(slot)].listPosition;
    if (position == 0) return false;
    if (!send(slot, position, InventoryChecksum(moved))) return false;
    list = moved;
    return true;
}
}  // namespace

bool MoveInventoryItem(int slot, int place) {
    return MoveWithin(PlayerInventory(), slot, place, nw_SendMoveInventoryItem);
}

bool MoveBankItem(int slot, int place) { return MoveWithin(BankContents(), slot, place, nw_SendMoveBankItem); }

bool MovePickupItem(int slot, int place) {
    const PickupContentsRecord& pickup = PickupContents();
    if (!pickup.arrangeable || slot <= 0 || place <= 0) return false;
    return nw_SendMovePickupItem(slot, place, InventoryChecksum(pickup.slots));
}
