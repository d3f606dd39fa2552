/*
 * Shrinks or empties a pack row locally, and once its item id is 0 hands the row to UnequipRow, so
 * no equipment slot keeps pointing at an empty row. Only the unequipping is sent.
 */
#include "actions/pack_removal.h"

#include <algorithm>
#include <cstddef>

#include "data/item_predicates.h"
#include "net/requests_items.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"

void UnequipRow(int slot) {
    // Empty equipment slots hold 0, so row 0 would match each of them and send needless requests.
    if (slot <= 0) return;
    auto& worn = EquipmentSlots();
    for (int e = 0; e < kEquipmentSlotCount; ++e) {
        if (worn[static_cast<std::size_t>(e)] != slot) continue;
        worn[static_cast<std::size_t>(e)] = 0;
        nw_SendEquip(static_cast<uint8_t>(e), 0);
    }
}

void RemoveFromSlot(int slot, int32_t n) {
    // Slot 0 holds the gold amount, never an item.
    if (!IsItemRow(slot)) return;
    ItemSlot& row = PlayerInventory()[static_cast<std::size_t>(slot)];
    if (row.itemId == 0) return;
    if (row.count == 0) {
        row.itemId = 0;
    } else if (IsStackable(row.itemId)) {
        // A negative n takes nothing, and 5 less 8 stops at 0 instead of wrapping.
        const int32_t left = std::max<int32_t>(0, row.count - std::max<int32_t>(0, n));
        row.count = static_cast<uint16_t>(left);
        if (left == 0) row.itemId = 0;
    } else {
        row.itemId = 0;
        row.count = 0;
    }
    if (row.itemId == 0) UnequipRow(slot);
}
