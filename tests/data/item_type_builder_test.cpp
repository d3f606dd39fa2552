// The operations that fill the item type table, exercised on spare ids
// (3000 and up are undefined); every test rebuilds the table afterwards.
#include <gtest/gtest.h>

#include "data/item_type.h"
#include "data/item_type_builder.h"

namespace {

// Two spare ids let a test define a base and its variant side by side without touching a real
// item.
constexpr int kSpare = 3000;
constexpr int kSpareVariant = 3001;
// An empty initialiser sets all seven pairs to zero, and a zero count with a zero type means an
// unused slot.
constexpr IngredientPair kNoIngredients[7] = {};

// The table is shared by the whole test program. Rebuilding before a test gives it known content,
// and rebuilding after it keeps altered records from reaching suites that only read the table.
class ItemTypeBuilder : public ::testing::Test {
protected:
    void SetUp() override { BuildItemTypeTable(); }
    void TearDown() override { BuildItemTypeTable(); }
};

// The statistics come only from the content tables, so each case takes a
// real weapon whose speed, power or durability it needs.
struct RoundingCase {
    int baseId;  // a real weapon with the statistic the case needs
    ItemVariantKind kind;
    int speed;
    int power;
    int durability;
};

// This repeats the rebuilding of ItemTypeBuilder because a TEST_P suite needs a fixture derived
// from TestWithParam.
class ItemTypeVariantRounding : public ::testing::TestWithParam<RoundingCase> {
protected:
    void SetUp() override { BuildItemTypeTable(); }
    void TearDown() override { BuildItemTypeTable(); }
};

TEST_P(ItemTypeVariantRounding, RoundsHalvesAwayFromZero) {
    const RoundingCase& c = GetParam();
    // All three statistics are checked for each kind, so a variant that changed more than its own
    // statistic would also fail.
    DefineItemVariant(kSpareVariant, c.baseId, 1, c.kind);
    const ItemType& v = GetItemType(kSpareVariant);
    EXPECT_EQ(v.speed, c.speed);
    EXPECT_EQ(v.power, c.power);
    EXPECT_EQ(v.durability, c.durability);
}

// A speed variant takes 0.66 of the base speed, as 130 to 85.8 shows, and a poisoned one halves
// the durability. Row 31 decides the rounding rule: 4.5 has to become 5, where rounding to even
// would give 4, while 7.5 becomes 8 under both rules. The two rows for 195 show durability going
// from 20 to 60 and power from 13 to 26, each leaving the other alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTypeVariantRounding,
    ::testing::Values(
        RoundingCase{1, kVariantSpeed, 86, 10, 6},         // speed 130: 85.8
        RoundingCase{28, kVariantSpeed, 165, 9, 6},        // speed 250: 165.000006
        RoundingCase{34, kVariantSpeed, 185, 6, 10},       // speed 280: 184.8
        RoundingCase{47, kVariantSpeed, 277, 6, 12},       // speed 420: 277.2
        RoundingCase{31, kVariantPoison, 250, 3, 5},       // durability 9: 4.5 goes to 5, not 4
        RoundingCase{38, kVariantPoison, 290, 9, 8},       // durability 15: 7.5
        RoundingCase{195, kVariantDurability, 290, 13, 60},
        RoundingCase{195, kVariantPower, 290, 26, 20},
        RoundingCase{193, kVariantSilver, 250, 12, 9}));

TEST_F(ItemTypeBuilder, UndefinedIdsKeepTheDefaults) {
    const ItemType defaults{};
    EXPECT_EQ(GetItemType(kSpare), defaults);
    EXPECT_EQ(GetItemType(kSpare).speed, 0);
}

TEST_F(ItemTypeBuilder, EquipKind14IsATwoHandedWeaponHandItem) {
    // Equip kind 14 exists only as an argument. The table stores the weapon hand and sets
    // twoHanded, so readers of a record need to test that flag and not the kind.
    DefineItemType(kSpare, kEquipBothHands, kCategoryWeapon, 32, 4, 0, 9, 0, -1);
    EXPECT_EQ(GetItemType(kSpare).equipKind, kEquipWeaponHand);
    EXPECT_EQ(GetItemType(kSpare).twoHanded, 1);
    // Defining the same id again as a one-handed item has to clear the flag, so it is written in
    // both cases and not only set.
    DefineItemType(kSpare, kEquipWeaponHand, kCategoryWeapon, 32, 4, 0, 9, 0, -1);
    EXPECT_EQ(GetItemType(kSpare).equipKind, kEquipWeaponHand);
    EXPECT_EQ(GetItemType(kSpare).twoHanded, 0);
}

TEST_F(ItemTypeBuilder, DefineItemTypeSetsTheMainFieldsAndPlainStatistics) {
    // The arguments after the category are icon, weight, value, colour, armour and base type.
    // Different numbers are used so that two swapped fields would show.
    DefineItemType(kSpare, kEquipHead, kCategoryWizardHat, 61, 3, -7, 4, 0, -1);
    const ItemType& t = GetItemType(kSpare);
    EXPECT_EQ(t.defined, 1);
    EXPECT_EQ(t.equipKind, kEquipHead);
    EXPECT_EQ(t.category, kCategoryWizardHat);
    EXPECT_EQ(t.icon, 61);
    EXPECT_EQ(t.weight, 3);
    EXPECT_EQ(t.value, -7);
    EXPECT_EQ(t.colour, 4);
    EXPECT_EQ(t.speed, 5000);
    EXPECT_EQ(t.power, 3);
    EXPECT_EQ(t.durability, 20);
    // A base type of -1 stands for the item itself, so the record stores its own id. The call
    // below passes 42 and gets 42 back.
    EXPECT_EQ(t.baseType, static_cast<uint32_t>(kSpare));
    EXPECT_EQ(t.skill, 255);  // untouched
    DefineItemType(kSpare, kEquipNone, kCategoryMaterial, 0, 1, 0, 9, 0, 42);
    EXPECT_EQ(GetItemType(kSpare).baseType, 42u);
}

TEST_F(ItemTypeBuilder, DefineItemTypeResetsWeaponStatisticsButNotTheRecipe) {
    // The test stops here if item 1 lacks its real weapon speed, because the reset to 5000 below
    // would then prove little.
    ASSERT_EQ(GetItemType(1).speed, 130);
    // Defining a type overwrites speed, power, durability and weapon class, but leaves metal,
    // skill and level as they were. Weapon statistics therefore have to be set after the type is
    // defined, or they are lost.
    DefineItemType(1, kEquipWeaponHand, kCategoryWeapon, 1, 4, 0, 9, 0, -1);
    const ItemType& t = GetItemType(1);
    EXPECT_EQ(t.speed, 5000);
    EXPECT_EQ(t.power, 3);
    EXPECT_EQ(t.durability, 20);
    EXPECT_EQ(t.weaponClass, 0);
    EXPECT_EQ(t.metal, 1);
    EXPECT_EQ(t.skill, 4);
    EXPECT_EQ(t.minLevel, 5);
}

TEST_F(ItemTypeBuilder, ArmourIsStoredOnlyForWearableTypes) {
    // The calls below reuse one record on purpose. Each passes a different armour number, so the
    // value read back tells whether that call stored its own number or left the earlier one.
    DefineItemType(kSpare, kEquipTorso, kCategoryArmour, 0, 30, 0, 0, 12, -1);
    EXPECT_EQ(GetItemType(kSpare).armour, 12);
    DefineItemType(kSpare, kEquipWeaponHand, kCategoryWeapon, 0, 30, 0, 0, 40, -1);
    EXPECT_EQ(GetItemType(kSpare).armour, 12);  // a weapon keeps what it had
    DefineItemType(kSpare, kEquipRing, kCategoryProtectionRing, 0, 1, 0, 9, 5, -1);
    EXPECT_EQ(GetItemType(kSpare).armour, 5);
    DefineItemType(kSpare, kEquipTorso, kCategoryShirt, 0, 1, 0, 9, 7, -1);  // clothing keeps it too
    // The shirt's 7 replaces the ring's 5, so clothing stores armour although its category is not
    // an armour one.
    EXPECT_EQ(GetItemType(kSpare).armour, 7);
    DefineItemType(kSpare, kEquipRing, kCategoryMagicRing, 0, 1, 0, 9, 3, -1);
    // The 3 passed for a magic ring is dropped and the shirt's 7 remains. Being worn as a ring is
    // not enough; the category has to be the protection ring.
    EXPECT_EQ(GetItemType(kSpare).armour, 7);
    // A robe of protection stores it whatever the category says.
    DefineItemType(874, kEquipNone, kCategoryMaterial, 0, 2, 0, 10, 9, -1);
    EXPECT_EQ(GetItemType(874).armour, 9);
    // Its robe of resistance neighbour does not.
    DefineItemType(875, kEquipNone, kCategoryMaterial, 0, 2, 0, 10, 9, -1);
    EXPECT_EQ(GetItemType(875).armour, 0);
}

TEST_F(ItemTypeBuilder, DefineItemRecipeReplacesEverySlot) {
    // All seven slots are filled first, so anything the second recipe fails to clear would still
    // be there to find.
    const IngredientPair first[7] = {{2, 372}, {1, 278}, {3, 273}, {4, 1}, {5, 2}, {6, 3}, {7, 4}};
    DefineItemRecipe(kSpare, 4, 5, first, 2);
    // Only the first pair is given and the language sets the other six to zero. Those zeros have
    // to be copied as well.
    const IngredientPair second[7] = {{110, 536}};
    DefineItemRecipe(kSpare, 7, 11, second, 1);
    const ItemType& t = GetItemType(kSpare);
    EXPECT_EQ(t.skill, 7);
    EXPECT_EQ(t.minLevel, 11);
    EXPECT_EQ(t.yield, 1);
    EXPECT_EQ(t.ingredientCount[0], 110);
    EXPECT_EQ(t.ingredientType[0], 536);
    for (int slot = 1; slot < kItemIngredientSlots; ++slot) {
        EXPECT_EQ(t.ingredientCount[slot], 0);
        EXPECT_EQ(t.ingredientType[slot], 0);
    }
    EXPECT_EQ(t.defined, 0);  // a recipe alone defines nothing
}

TEST_F(ItemTypeBuilder, SilverAndPoisonVariantsCarryTheirOwnFlags) {
    // The third argument is the variant marker and the last is the kind. Each kind sets one flag
    // of its own: silver does not count as magical, and neither does poison.
    DefineItemVariant(kSpare, 1, 1, kVariantSilver);
    const ItemType& silver = GetItemType(kSpare);
    EXPECT_EQ(silver.silver, 1);
    EXPECT_EQ(silver.magical, 0);
    EXPECT_EQ(silver.poison, 0);
    EXPECT_EQ(silver.variantMarker, 1u);
    EXPECT_EQ(silver.colour, kColourNatural);
    // Item 1 has skill 4, but the variant starts at 255, so a recipe is not inherited and has to
    // be given with DefineItemRecipe.
    EXPECT_EQ(silver.skill, 255);
    DefineItemVariant(kSpareVariant, 31, 0, kVariantPoison);
    const ItemType& poison = GetItemType(kSpareVariant);
    EXPECT_EQ(poison.poison, 1);
    EXPECT_EQ(poison.magical, 0);
    EXPECT_EQ(poison.silver, 0);
    EXPECT_EQ(poison.variantMarker, 0u);
}

TEST_F(ItemTypeBuilder, VariantOfATwoHandedBaseIsTwoHandedAndDrawnAsItsBase) {
    // Item 40 is stored as a weapon hand item with twoHanded set, since kind 14 never reaches the
    // table. The variant has to carry the flag over, because the equip kind alone would make it
    // one-handed.
    DefineItemVariant(kSpare, 40, 7, kVariantPower);  // Glaive
    const ItemType& v = GetItemType(kSpare);
    const ItemType& base = GetItemType(40);
    EXPECT_EQ(v.equipKind, kEquipWeaponHand);
    EXPECT_EQ(v.twoHanded, 1);
    // The base type points at item 40 and not at the variant, which lets the variant be drawn with
    // the picture of its base.
    EXPECT_EQ(v.baseType, 40u);
    EXPECT_EQ(v.icon, base.icon);
    EXPECT_EQ(v.category, base.category);
    EXPECT_EQ(v.weight, base.weight);
    EXPECT_EQ(v.weaponClass, base.weaponClass);
    EXPECT_EQ(v.metal, 1);
    EXPECT_EQ(v.defined, 1);
    EXPECT_EQ(v.variantMarker, 7u);  // the marker is passed through
    EXPECT_EQ(v.magical, 1);
}

TEST_F(ItemTypeBuilder, VariantDoublesTheValueIn16Bits) {
    DefineItemType(kSpare, kEquipWeaponHand, kCategoryWeapon, 1, 4, 20000, 9, 0, -1);
    DefineItemVariant(kSpareVariant, kSpare, 1, kVariantSilver);
    // Twice 20000 is 40000, which does not fit in 16 signed bits and is stored as 40000 - 65536 =
    // -25536. The wrapped value is the expected one, so a wider or clamped sum would fail here.
    EXPECT_EQ(GetItemType(kSpareVariant).value, static_cast<int16_t>(-25536));
    DefineItemType(kSpare, kEquipWeaponHand, kCategoryWeapon, 1, 4, 150, 9, 0, -1);
    DefineItemVariant(kSpareVariant, kSpare, 1, kVariantSilver);
    EXPECT_EQ(GetItemType(kSpareVariant).value, 300);
}

TEST_F(ItemTypeBuilder, VariantOfANegativeBaseIsDrawnAsItself) {
    // A base of -1 has no record, so the copy starts from the undefined type. The base type then
    // falls back to the variant's own id, and no negative number is stored.
    DefineItemVariant(kSpare, -1, 1, kVariantSpeed);
    const ItemType& v = GetItemType(kSpare);
    EXPECT_EQ(v.baseType, static_cast<uint32_t>(kSpare));
    EXPECT_EQ(v.defined, 0);  // copied from the undefined record
    // The hand is set by the variant operation itself and does not come from the undefined base.
    EXPECT_EQ(v.equipKind, kEquipWeaponHand);
}

TEST_F(ItemTypeBuilder, IdsOutsideTheTableAreIgnored) {
    const ItemType defaults{};
    // Id 0 is inside the table but stands for no item, so it is refused along with -1 and the ids
    // from 7000 up.
    for (int id : {0, -1, 7000, 65535}) {
        DefineItemType(id, kEquipHead, kCategoryArmour, 5, 5, 5, 5, 5, -1);
        DefineItemRecipe(id, 4, 1, kNoIngredients, 1);
        DefineItemVariant(id, 1, 1, kVariantSpeed);
    }
    EXPECT_EQ(GetItemType(0), defaults);
    // Reads outside the table share one fallback record, so a stray write to it would show up for
    // every such id.
    EXPECT_EQ(GetItemType(7000), defaults);
}

TEST_F(ItemTypeBuilder, RebuildingRestoresTheTable) {
    // One real item and one spare id are overwritten, because a rebuild has to do two things:
    // bring back the content and clear records the content does not define. The fixtures above
    // rely on both.
    DefineItemType(1, kEquipHead, kCategoryArmour, 5, 5, 5, 5, 5, -1);
    DefineItemType(kSpare, kEquipHead, kCategoryArmour, 5, 5, 5, 5, 5, -1);
    BuildItemTypeTable();
    EXPECT_EQ(GetItemType(1).speed, 130);
    EXPECT_EQ(GetItemType(kSpare), ItemType{});
}

}  // namespace
