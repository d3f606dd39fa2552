// The item type record and the bounded accessor every reader goes through.
#pragma once

#include <array>
#include <cstdint>

#include "data/item_enums.h"

inline constexpr int kItemTypeCount = 7000;  // ids 0 to 6999; 0 = no item
inline constexpr int kItemIngredientSlots = 7;
inline constexpr uint16_t kNoIcon = 1000;    // the icon of a type never worn
inline constexpr uint8_t kNoSkill = 255;     // a type that cannot be made
// Every id of this range is a scroll.
inline constexpr int kFirstScrollId = 4000;
inline constexpr int kLastScrollId = 4999;
// The highest id the server lists as an item of a bank or container row, a
// merchant's offer or a figure's outfit; ids above it name none of those
// (bank and container rows of 5501 to 59999 are emptied, and from 60000 a
// container row carries the container's own marks).
inline constexpr uint16_t kHighestListedItemId = 5500;
// From this id on, a container row holds a mark of the container (locked,
// nothing to take), not an item.
inline constexpr uint16_t kFirstContainerMark = 60000;

// One item type. The defaults here are those of an undefined id; the builder
// gives every defined type speed 5000, power 3 and durability 20 unless it is
// a weapon with statistics of its own.
// The player's three potion strains, by the kind of potion.
enum PotionStrain : int8_t {
    kNoPotionStrain = -1,
    kHealStrain = 0,
    kManaStrain = 1,
    kDetoxifyStrain = 2,
};

struct ItemType {
    uint8_t equipKind = 0;  // EquipKind
    uint8_t twoHanded = 0;
    uint16_t category = 0;  // ItemCategory
    uint8_t colour = 0;
    uint16_t icon = kNoIcon;  // IconGrid cell of a worn item, 0 to 158
    uint8_t weight = 0;
    int16_t value = 0;     // kept by the server; no reader in the client
    uint8_t armour = 0;    // kept by the server; no reader in the client
    uint8_t defined = 0;
    uint16_t speed = 0;
    uint8_t power = 0;
    uint8_t durability = 0;
    uint8_t skill = kNoSkill;  // SkillId that makes or casts it
    uint8_t yield = 0;
    uint8_t minLevel = 0;
    std::array<uint8_t, kItemIngredientSlots> ingredientCount{};  // 0 = empty slot
    std::array<uint16_t, kItemIngredientSlots> ingredientType{};
    uint8_t weaponClass = 0;  // WeaponClass
    uint32_t variantMarker = 0;
    uint8_t silver = 0;
    uint32_t baseType = 0;  // id whose pictures draw the item
    uint8_t magical = 0;
    uint8_t poison = 0;
    uint8_t metal = 0;
    uint32_t grantedSpell = 0;  // spell granted while worn in a ring slot
    // Which of the player's three potion strains a potion's name shows
    // (PotionStrain); kNoPotionStrain for every other type.
    int8_t potionStrain = kNoPotionStrain;

    bool operator==(const ItemType&) const = default;
};

// Fills the whole table; called once at start-up, before any reader.
void BuildItemTypeTable();

// The one way to read the table. Item ids come from the server as 16-bit
// numbers while the table ends at 6999: an id outside 0..6999 (negative
// ones included) reads as the record of an undefined type, all defaults.
const ItemType& GetItemType(int itemId);
// True for the ids the table holds a record for, 1 to 6999; a server id
// outside them names no item.
inline bool HasItemRecord(int itemId) { return itemId >= 1 && itemId < kItemTypeCount; }
