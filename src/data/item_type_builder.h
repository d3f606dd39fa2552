// The operations that fill ItemTypeTable. BuildItemTypeTable uses them at
// start-up; nothing else writes the table (the tests use them on spare ids
// and rebuild afterwards).
#pragma once

#include <cstdint>
#include <span>

#include "data/item_enums.h"
#include "data/item_type_content.h"

// Sets the main fields of one record (id 1 to 6999; any other id is
// ignored). Equip kind 14 stores a two-handed weapon-hand item. armour is
// stored only for a wearable type; baseType below 0 means the id itself.
// Resets the weapon statistics to those of a non-weapon.
void DefineItemType(int id, uint8_t equipKind, uint16_t category, uint16_t icon, uint8_t weight,
                    int16_t value, uint8_t colour, uint8_t armour, int32_t baseType);

// Replaces skill, minimum level, yield and all seven ingredient pairs.
void DefineItemRecipe(int id, uint8_t skill, uint8_t minLevel,
                      std::span<const IngredientPair, kItemIngredientSlots> ingredients, uint8_t yield);

// Makes newId a variant of the complete record of baseId.
void DefineItemVariant(int newId, int baseId, uint32_t variantMarker, ItemVariantKind kind);
