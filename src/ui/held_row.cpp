#include "ui/held_row.h"

#include "state/item_list_rules.h"

RowShown ListRowShown(const ItemSlotList& list, int32_t slot) {
    if (!IsItemRow(slot)) return {slot, 0};
    return {slot, list[static_cast<std::size_t>(slot)].itemId};
}
