// Client-side rules over the pack, bank and container lists: gold in slot 0,
// the checksum the server compares, stacking, carried weight, searches,
// equipment queries, local removal and the clears. Slots 1 to 38 hold items.
#pragma once

#include <cstdint>

#include "state/game_state.h"

struct ItemType;

inline constexpr uint32_t kGoldCap = 10000000;
inline constexpr int kFirstItemRow = 1;
inline constexpr int kLastItemRow = kItemSlotCount - 1;  // 38
// Whether a slot number names one of the item rows 1 to 38 (slot 0 is the gold).
constexpr bool IsItemRow(int slot) { return slot >= kFirstItemRow && slot <= kLastItemRow; }
inline constexpr int32_t kPotionStackLimit = 20;
inline constexpr int32_t kSpellStackLimit = 1;
inline constexpr int32_t kStackLimit = 50000;
// The equipment slots of the two hands and the two rings.
inline constexpr int kWeaponHandSlot = 1;
inline constexpr int kShieldHandSlot = 5;
inline constexpr int kFirstRingSlot = 8;
inline constexpr int kSecondRingSlot = 9;

// FNV-1a over 16 little-endian bytes per slot (index, item id, count, list
// position, each widened to 32 bits), slots 0 to 38: 624 bytes.
uint32_t InventoryChecksum(const ItemSlotList& list);

// The two words of a gold slot: its item id word and its count word.
struct GoldWords {
    uint16_t first = 0;
    uint16_t second = 0;
};
uint32_t DecodeGold(uint16_t first, uint16_t second);
// Caps the amount at 10,000,000 first.
GoldWords EncodeGold(uint32_t amount);
// The gold of a list's slot 0, and rewriting it with an amount (capped as
// EncodeGold caps it).
uint32_t ReadGoldSlot(const ItemSlot& slot);
void WriteGoldSlot(ItemSlot& slot, uint32_t amount);
// How much of n more gold fits into the pack (0 when the pack already holds
// the cap or more).
int32_t ClampGoldAdd(int32_t n);

// Most units of the item in one pack slot: 20 potions, 1 spell or special
// ability, 50000 of anything else that stacks, 1 of an item that does not.
int32_t StackLimit(int32_t itemId);
// How many of n units the pack can take. An item that does not stack (and
// a spell) takes one free slot whatever n is: its count is a condition.
int32_t StackRoom(int32_t itemId, int32_t n);

// The item id in row 1 to 38 of the list; 0 for the gold line (which holds
// no item) and for any other row.
int32_t RowItemId(const ItemSlotList& list, int32_t row);

// Whether row 0 to 38 of the list still holds what a question or a waiting
// give recorded when it began: the gold line some gold; an item row the
// item itemId (never 0), with units in it when it stacks.
bool RowStillHolds(const ItemSlotList& list, int32_t row, int32_t itemId);

// Weight of the items in pack rows 1 to 38; gold weighs nothing.
int32_t CarriedWeight();
// Gives every occupied slot 1 to 38 its rank by (list position, slot index).
void RenumberItemPositions(ItemSlotList& list);

// Searches over pack rows 1 to 38; -1 when nothing is found.
int FindItemRow(int itemId);
int FindCategoryRow(int category);
bool HasItem(int itemId);
bool HasCategory(int category);
int32_t CountItem(int32_t itemId);

// Equipment queries.
bool IsRowEquipped(int slot);
bool IsItemEquipped(int itemId);
// Category 33 asks whether both hands are empty.
bool IsCategoryEquipped(int category);
// Weapon class 33 asks whether both hands are empty.
bool IsWeaponClassEquipped(int weaponClass);
// The item id worn in the equipment slot 0 to 14: 0 when the slot is empty,
// names no pack row 1 to 38, or that row holds no id of the item table.
int WornItemId(int equipmentSlot);
// The grantedSpell of the type worn in the equipment slot 0 to 14, 0 when
// there is none or any step is out of range.
uint32_t EquippedItemField(int32_t equipmentSlot);
// The weapon hand holds the Master Blacksmith Hammer (item 801).
bool IsWieldingMasterHammer();

// Clears every equipment slot that holds the pack row in the client's copy
// only, without a request (the server already knows).
void TakeOffRowLocally(int slot);

void ClearPlayerInventory();
void ClearBankContents();
// Without keepTitle also empties the container's title and flag.
void ClearPickupContents(bool keepTitle);
