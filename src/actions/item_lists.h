#pragma once
// Client-side rules over the pack, bank and container lists.
#include <cstdint>
#include "state/game_state.h"

uint32_t InventoryChecksum(const ItemSlotList& list);
bool IsStackable(int32_t itemId);
int32_t CarriedWeight();
int32_t CountItem(int32_t itemId);
// The first pack row 0 to 38 holding an item of that category, or -1.
int FindCategoryRow(int category);
bool HasItem(int itemTypeId);
void ClearPickupContents(bool keepTitle);
