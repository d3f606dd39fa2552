/*
 * Builds the table of item records and answers lookups by id. BuildItemTypeTable blanks the table
 * and fills it in a fixed order: plain types, then statistics and flags, then variants, then
 * recipes. The order matters because DefineItemType resets the statistics, and DefineItemVariant
 * copies its base as it stands at that moment. GetItemType reads the same array, during the build
 * as well as after it.
 */
#include <array>
#include <cmath>
#include <cstddef>

#include "data/item_type.h"
#include "data/item_predicates.h"
#include "data/item_type_builder.h"
#include "data/item_type_content.h"

namespace {

// ItemTypeTable: one record per item id, read only through GetItemType.
std::array<ItemType, kItemTypeCount> ItemTypeTable;
// Handed out by reference for ids outside the table, so a lookup yields a record for any id.
const ItemType kUndefinedItemType{};

// The values DefineItemType gives every type that is not a weapon.
constexpr uint16_t kPlainSpeed = 5000;
constexpr uint8_t kPlainPower = 3;
constexpr uint8_t kPlainDurability = 20;

// The single-precision factors of the variant rule.
constexpr float kSpeedVariantFactor = 0.66f;
constexpr float kPoisonDurabilityFactor = 0.5f;

// Id 0 is refused here although GetItemType reads it, so the Define functions leave record 0
// untouched.
bool IsWritableId(int id) { return id >= 1 && id < kItemTypeCount; }

// Does no range check: the id must come from a data row inside the table or have passed
// IsWritableId.
ItemType& Record(int id) { return ItemTypeTable[static_cast<std::size_t>(id)]; }

// The types whose armour rating is kept are those the armour or clothing
// test holds for with the new category (the robes of protection by id).
bool IsWearable(int id, uint16_t category) {
    // Only the category is set, so the tests see default values in the other fields, whatever the
    // table holds for this id.
    ItemType probe;
    probe.category = category;
    return IsArmorType(id, probe, false) || IsClothingType(probe);
}

// Halves go away from zero (4.5 becomes 5, not 4).
long RoundedStat(float value) { return std::lround(value); }

// Rows carry no value, armour or base: value and armour go in as 0, and -1 makes each type its own
// base.
void DefineTypes(std::span<const ItemTypeRow> rows) {
    for (const ItemTypeRow& row : rows)
        DefineItemType(row.id, row.equipKind, row.category, row.icon, row.weight, 0, row.colour, 0, -1);
}

void DefineRecipes(std::span<const ItemRecipeRow> rows) {
    for (const ItemRecipeRow& row : rows)
        DefineItemRecipe(row.id, row.skill, row.minLevel, row.ingredients, row.yield);
}

// A variant id of 0 in the row means the base has no variant of that kind.
void DefineVariantsOf(const ItemVariantRow& row) {
    // Only the Poison variants carry marker 0.
    const struct { uint16_t id; ItemVariantKind kind; uint32_t marker; } made[] = {
        {row.durabilityId, kVariantDurability, 1},
        {row.powerId, kVariantPower, 1},
        {row.speedId, kVariantSpeed, 1},
        {row.silverId, kVariantSilver, 1},
        {row.poisonId, kVariantPoison, 0},
    };
    for (const auto& variant : made)
        if (variant.id != 0) DefineItemVariant(variant.id, row.baseId, variant.marker, variant.kind);
}

}  // namespace

// Flags such as metal, silver and magical, and the recipe fields, are not written here and keep
// what the record held before.
void DefineItemType(int id, uint8_t equipKind, uint16_t category, uint16_t icon, uint8_t weight,
                    int16_t value, uint8_t colour, uint8_t armour, int32_t baseType) {
    if (!IsWritableId(id)) return;
    ItemType& t = Record(id);
    // Both hands is only an input form: it is stored as the weapon hand with twoHanded set, so
    // readers must look at that flag.
    if (equipKind == kEquipBothHands) {
        t.equipKind = kEquipWeaponHand;
        t.twoHanded = 1;
    } else {
        t.equipKind = equipKind;
        t.twoHanded = 0;
    }
    t.category = category;
    t.icon = icon;
    t.weight = weight;
    t.value = value;
    t.colour = colour;
    // For other types the argument is dropped and the field keeps its earlier value.
    if (IsWearable(id, category)) t.armour = armour;
    t.defined = 1;
    t.speed = kPlainSpeed;
    t.power = kPlainPower;
    t.durability = kPlainDurability;
    t.weaponClass = kWeaponClassNone;
    // A negative base means the type itself: id 300 with -1 stores 300.
    t.baseType = baseType >= 0 ? static_cast<uint32_t>(baseType) : static_cast<uint32_t>(id);
}

// The span has exactly kItemIngredientSlots entries, so every slot is overwritten and nothing of
// an earlier recipe remains.
void DefineItemRecipe(int id, uint8_t skill, uint8_t minLevel,
                      std::span<const IngredientPair, kItemIngredientSlots> ingredients, uint8_t yield) {
    if (!IsWritableId(id)) return;
    ItemType& t = Record(id);
    t.skill = skill;
    t.minLevel = minLevel;
    t.yield = yield;
    for (std::size_t slot = 0; slot < ingredients.size(); ++slot) {
        t.ingredientCount[slot] = ingredients[slot].count;
        t.ingredientType[slot] = ingredients[slot].itemId;
    }
}

// The base must be complete before this runs, as later changes to it do not reach the variant.
// Armour, granted spell, silver flag and recipe are not copied from the base.
void DefineItemVariant(int newId, int baseId, uint32_t variantMarker, ItemVariantKind kind) {
    if (!IsWritableId(newId)) return;
    const ItemType base = GetItemType(baseId);  // a copy: newId may equal baseId
    ItemType& t = Record(newId);
    t.equipKind = kEquipWeaponHand;
    t.twoHanded = base.twoHanded != 0 ? 1 : 0;
    t.category = base.category;
    t.icon = base.icon;
    t.weight = base.weight;
    t.defined = base.defined;
    t.weaponClass = base.weaponClass;
    t.metal = base.metal;
    t.value = static_cast<int16_t>(base.value * 2);
    t.colour = kColourNatural;
    t.variantMarker = variantMarker;
    t.baseType = baseId >= 0 ? static_cast<uint32_t>(baseId) : static_cast<uint32_t>(newId);

    // The sums run in float and are rounded once at the end. A base of speed 5000, power 3 and
    // durability 20 gives speed 3300, power 6, durability 60, or durability 10 for poison, each in
    // its own variant.
    float speed = static_cast<float>(base.speed);
    float power = static_cast<float>(base.power);
    float durability = static_cast<float>(base.durability);
    switch (kind) {
    case kVariantSpeed:
        speed *= kSpeedVariantFactor;
        t.magical = 1;
        break;
    case kVariantPower:
        power *= 2.0f;
        t.magical = 1;
        break;
    case kVariantDurability:
        durability *= 3.0f;
        t.magical = 1;
        break;
    case kVariantSilver:
        t.silver = 1;
        break;
    case kVariantPoison:
        durability *= kPoisonDurabilityFactor;
        t.poison = 1;
        break;
    }
    t.speed = static_cast<uint16_t>(RoundedStat(speed));
    // Power and durability are stored in 8 bits, so a doubled power needs a base of at most 127
    // and a tripled durability one of at most 85.
    t.power = static_cast<uint8_t>(RoundedStat(power));
    t.durability = static_cast<uint8_t>(RoundedStat(durability));
}

void BuildItemTypeTable() {
    // Starting from blank records also clears the flags that DefineItemType leaves alone, so a
    // second build keeps nothing of the first.
    ItemTypeTable.fill(ItemType{});
    // Comes before the type rows, so a row for one of these ids replaces the category.
    for (int id = kFirstScrollId; id <= kLastScrollId; ++id) Record(id).category = kCategoryScroll;

    DefineTypes(WeaponAndToolTypes());
    DefineTypes(WornTypes());
    DefineTypes(GoodsTypes());
    DefineTypes(SpellAndAbilityTypes());

    // Statistics after DefineItemType, which resets them.
    for (const WeaponStatsRow& row : WeaponStats()) {
        ItemType& t = Record(row.id);
        t.weaponClass = row.weaponClass;
        t.speed = row.speed;
        t.power = row.power;
        t.durability = row.durability;
        t.metal = row.metal;
    }
    for (uint16_t id : MetalArmourIds()) Record(id).metal = 1;
    for (uint16_t id : SilverItemIds()) Record(id).silver = 1;
    for (const GrantedSpellRow& row : GrantedSpells()) Record(row.itemId).grantedSpell = row.spellId;
    for (const PotionStrainRow& row : PotionStrains()) Record(row.itemId).potionStrain = row.strain;

    // Variants read their complete base, statistics and metal included.
    for (const ItemVariantRow& row : ItemVariants()) DefineVariantsOf(row);

    // Variants do not write recipe fields, so recipes can follow them. For an id in both lists the
    // reagents win, being written last.
    DefineRecipes(CraftingRecipes());
    DefineRecipes(SpellReagents());
}

// The reference points into the table itself, so a later build or Define call changes what a
// holder of it sees.
const ItemType& GetItemType(int itemId) {
    if (itemId < 0 || itemId >= kItemTypeCount) return kUndefinedItemType;
    return ItemTypeTable[static_cast<std::size_t>(itemId)];
}
