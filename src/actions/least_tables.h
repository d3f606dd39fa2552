// Least forms of the inventory rules the skill checks use, until the player
// actions provide them.
#pragma once

#include <cstdint>

// True when any pack row 0 to 38 holds an item whose type has that category.
bool HasCategory(int category);
// True when an item of that category is worn in any equipment slot; category
// 33 asks instead whether both hands are empty.
bool IsCategoryEquipped(int category);
// The granted spell of the item type worn in an equipment slot 0 to 14, or 0
// when the slot, its pack row (1 to 38), the item id or the spell (1 to 6999)
// is out of range.
uint32_t EquippedItemField(int32_t equipmentSlot);
