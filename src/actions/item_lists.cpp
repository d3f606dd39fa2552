/*
 * Answers each query with a fixed value, whatever the lists hold: 0, false or -1.
 */
#include "actions/item_lists.h"
uint32_t InventoryChecksum(const ItemSlotList&) { return 0; }
bool IsStackable(int32_t) { return false; }
int32_t CarriedWeight() { return 0; }
int32_t CountItem(int32_t) { return 0; }
int FindCategoryRow(int) { return -1; }
bool HasItem(int) { return false; }
void ClearPickupContents(bool) {}
