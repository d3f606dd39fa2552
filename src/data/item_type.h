// The item type record and the bounded accessor every reader goes through.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kItemTypeCount = 7000;  // ids 0 to 6999; 0 = no item

struct ItemType {
    uint8_t equipKind = 0;
    uint8_t twoHanded = 0;
    uint16_t category = 0;
    uint8_t colour = 0;
    uint16_t icon = 1000;
    uint8_t weight = 0;
    int16_t value = 0;
    uint8_t armour = 0;
    uint8_t defined = 0;
    uint16_t speed = 5000;
    uint8_t power = 3;
    uint8_t durability = 20;
    uint8_t skill = 255;
    uint8_t yield = 0;
    uint8_t minLevel = 0;
    std::array<uint8_t, 7> ingredientCount{};
    std::array<uint16_t, 7> ingredientType{};
    uint8_t weaponClass = 0;
    uint32_t variantMarker = 0;
    uint8_t silver = 0;
    uint32_t baseType = 0;
    uint8_t magical = 0;
    uint8_t poison = 0;
    uint8_t metal = 0;
    uint32_t grantedSpell = 0;
};

// Fills the whole table; called once at start-up.
void BuildItemTypeTable();

// Item ids come from the server as 16-bit numbers: an id outside the table
// reads as the record of an undefined type.
const ItemType& GetItemType(int itemId);
