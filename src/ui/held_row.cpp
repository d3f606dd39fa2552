/*
 * Pairs a list slot with the item id found there now, and leaves the price at 0.
 */
#include "ui/held_row.h"

#include "state/item_list_rules.h"

RowShown ListRowShown(const ItemSlotList& list, int32_t slot) { return {slot, RowItemId(list, slot), 0}; }
