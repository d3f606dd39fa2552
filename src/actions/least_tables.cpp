/*
 * Answers read-only questions about what the player carries and wears. An equipment slot stores a
 * pack row, not an item id, so WornItem goes from slot to row to item, and the item's type then
 * gives the category or spell. It turns every bad slot or row into 0.
 */
#include "actions/least_tables.h"

#include <cstddef>

#include "data/item_type.h"
#include "state/game_state.h"

namespace {
constexpr int kHandSlotA = 1;
constexpr int kHandSlotB = 5;
constexpr int kBothHandsEmptyCategory = 33;

// The item id worn in an equipment slot, 0 when none or out of range.
int WornItem(int slot) {
    if (slot < 0 || slot >= kEquipmentSlotCount) return 0;
    const int row = EquipmentSlots()[static_cast<std::size_t>(slot)];
    // Row 0 means nothing is worn here.
    if (row < 1 || row >= kItemSlotCount) return 0;
    return PlayerInventory()[static_cast<std::size_t>(row)].itemId;
}
}  // namespace

bool HasCategory(int category) {
    for (const ItemSlot& slot : PlayerInventory())
        if (slot.itemId != 0 && GetItemType(slot.itemId).category == category) return true;
    return false;
}

bool IsCategoryEquipped(int category) {
    // Answered before the loop, so 33 is never compared with an item type's category.
    if (category == kBothHandsEmptyCategory) return WornItem(kHandSlotA) == 0 && WornItem(kHandSlotB) == 0;
    for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
        const int item = WornItem(slot);
        if (item != 0 && GetItemType(item).category == category) return true;
    }
    return false;
}

uint32_t EquippedItemField(int32_t equipmentSlot) {
    const int item = WornItem(equipmentSlot);
    if (item < 1 || item >= kItemTypeCount) return 0;
    const uint32_t spell = GetItemType(item).grantedSpell;
    // The spell shares the item ids' upper bound: 6999 passes, 7000 gives 0.
    return spell >= 1 && spell < static_cast<uint32_t>(kItemTypeCount) ? spell : 0;
}
