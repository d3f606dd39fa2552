// Category predicates over the item type table.
// Every id form reads its record through GetItemType, so an id from 7000 up
// answers as an undefined type (category 0): false, and use icon 9; it never
// stacks either.
#pragma once

#include <cstdint>

struct ItemType;

// Categories 16 and 17; with categoryOnly false also the robes of protection
// and the protection rings (category 45). Every caller passes false.
bool IsArmorItem(int itemId, bool categoryOnly);
bool IsClothingItem(int itemId);
bool IsScrollItem(int itemId);
bool IsWeaponItem(int itemId);
bool IsUsableItem(int itemId);
// These two test the id alone.
bool IsRobeOfProtection(int itemId);
bool IsRobeOfResistance(int itemId);

// The picture of ButtonStrip on an inventory row's use button.
int32_t ItemUseIconIndex(int itemId);

// Whether units of the item share one pack slot: not for scrolls, weapons,
// armour, magic robes and rings, mounts and charms, nor for id 0 or an id
// without an item record (from 7000 up). An undefined type below 7000
// (category 0) answers true.
bool IsStackable(int32_t itemId);
// The same rules over a given record, for callers that hold one already.
bool IsArmorType(int itemId, const ItemType& type, bool categoryOnly);
bool IsClothingType(const ItemType& type);
bool IsScrollType(const ItemType& type);
bool IsWeaponType(const ItemType& type);
bool IsUsableType(const ItemType& type);
int32_t UseIconIndexOfType(int itemId, const ItemType& type);
bool IsStackableType(int32_t itemId, const ItemType& type);
