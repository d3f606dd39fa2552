// Row types of the item type content and the tables that hold it. The
// tables live in the item_type_content_*.cpp files, one per concern; only
// BuildItemTypeTable and the tests read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/item_enums.h"
#include "data/item_type.h"

// One defined type that is not a variant: the main fields DefineItemType sets.
struct ItemTypeRow {
    uint16_t id;
    uint8_t equipKind;  // EquipKind; kEquipBothHands for a two-handed weapon
    uint16_t category;  // ItemCategory
    uint16_t icon;
    uint8_t weight;
    uint8_t colour;
};

// The statistics of a weapon; hand tools have no row and keep the defaults.
struct WeaponStatsRow {
    uint16_t id;
    uint8_t weaponClass;  // WeaponClass
    uint16_t speed;
    uint8_t power;
    uint8_t durability;
    uint8_t metal;
};

// The variants made from one base weapon; 0 = the base has no such variant.
struct ItemVariantRow {
    uint16_t baseId;
    uint16_t durabilityId;
    uint16_t powerId;
    uint16_t speedId;
    uint16_t silverId;
    uint16_t poisonId;
};

struct IngredientPair {
    uint8_t count;  // 0 = empty slot
    uint16_t itemId;
};

// What one craft (or one cast) needs and gives.
struct ItemRecipeRow {
    uint16_t id;
    uint8_t skill;  // SkillId
    uint8_t minLevel;
    uint8_t yield;
    IngredientPair ingredients[kItemIngredientSlots];
};

struct PotionStrainRow {
    uint16_t itemId;
    PotionStrain strain;
};

struct GrantedSpellRow {
    uint16_t itemId;
    uint16_t spellId;
};

// Every defined id lies at or below this one (the special ability 2300).
inline constexpr int kHighestDefinedItemId = 2300;

// Compile-time check of a content table: every row's id below the limit.
template <class Row, std::size_t N>
constexpr bool IdsBelow(const Row (&rows)[N], int limit) {
    for (const Row& row : rows)
        if (row.id < 1 || row.id >= limit) return false;
    return true;
}

// Main fields, by concern.
std::span<const ItemTypeRow> WeaponAndToolTypes();   // worn in the weapon hand
std::span<const ItemTypeRow> WornTypes();            // armour, clothing, jewellery, mounts
std::span<const ItemTypeRow> GoodsTypes();           // never worn: materials, food, potions, ...
std::span<const ItemTypeRow> SpellAndAbilityTypes(); // categories 20 and 53

std::span<const WeaponStatsRow> WeaponStats();
std::span<const ItemVariantRow> ItemVariants();
std::span<const uint16_t> MetalArmourIds();
std::span<const uint16_t> SilverItemIds();  // besides the Silver variants
std::span<const GrantedSpellRow> GrantedSpells();
std::span<const PotionStrainRow> PotionStrains();

std::span<const ItemRecipeRow> CraftingRecipes();  // variants included
std::span<const ItemRecipeRow> SpellReagents();    // spells and special abilities
