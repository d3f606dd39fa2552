// Properties that hold over the whole item type table once it is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "data/item_type.h"

namespace {

class ItemTypeInvariants : public ::testing::Test {
protected:
    // The table is built once for the whole suite, which is enough because no test here changes
    // it. A test that defines or alters a type would affect the ones after it.
    static void SetUpTestSuite() { BuildItemTypeTable(); }
};

bool IsScrollId(int id) { return id >= 4000 && id <= 4999; }

// The ids come out in rising order, so front() is the lowest defined id and back() the highest.
// Scrolls are missing from the list, as their records are not marked as defined.
std::vector<int> DefinedIds() {
    std::vector<int> ids;
    for (int id = 0; id < kItemTypeCount; ++id)
        if (GetItemType(id).defined) ids.push_back(id);
    return ids;
}

// Both ends of a range are included, so {37, 37} adds a single id.
std::set<int> IdRanges(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> ids;
    for (auto [first, last] : ranges)
        for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

TEST_F(ItemTypeInvariants, DefinesExactly981TypesAllBelow2301) {
    const std::vector<int> ids = DefinedIds();
    // The count is exact on purpose: adding or removing an item type means changing it here and in
    // the test of undefined ids below.
    EXPECT_EQ(ids.size(), 981u);
    EXPECT_GE(ids.front(), 1);
    EXPECT_LE(ids.back(), 2300);
}

TEST_F(ItemTypeInvariants, UndefinedIdsReadAsTheDefaultRecord) {
    const ItemType defaults{};
    EXPECT_EQ(defaults.icon, 1000);
    EXPECT_EQ(defaults.skill, 255);
    EXPECT_EQ(defaults.category, 0);
    EXPECT_EQ(defaults.speed, 0);
    EXPECT_EQ(defaults.power, 0);
    EXPECT_EQ(defaults.durability, 0);
    EXPECT_EQ(GetItemType(0), defaults);
    int undefined = 0;
    for (int id = 0; id < kItemTypeCount; ++id) {
        const ItemType& t = GetItemType(id);
        // Scrolls are not marked as defined but do have a category, so they differ from the
        // default record and are left out here. The next test covers them.
        if (t.defined || IsScrollId(id)) continue;
        ++undefined;
        EXPECT_EQ(t, defaults) << "id " << id;
    }
    // With 7000 ids, 981 defined types and 1000 scrolls, 5019 have to be left over.
    EXPECT_EQ(undefined, kItemTypeCount - 981 - 1000);
}

TEST_F(ItemTypeInvariants, ScrollsAreCategory37AndOtherwiseUndefined) {
    ItemType scroll{};
    scroll.category = 37;
    // The whole record is compared, so a scroll that gained a weight, icon or defined flag would
    // fail, and not just one with another category.
    for (int id = 4000; id <= 4999; ++id) EXPECT_EQ(GetItemType(id), scroll) << "id " << id;
    EXPECT_EQ(GetItemType(3999).category, 0);
    EXPECT_EQ(GetItemType(5000).category, 0);
}

TEST_F(ItemTypeInvariants, IdsOutsideTheTableReadAsAnUndefinedType) {
    const ItemType defaults{};
    // The ids lie on both sides of the table and around the 16-bit limits. 65536, for example,
    // would turn into id 0 if it were cut to 16 bits.
    for (int id : {-65536, -1, 7000, 7001, 32767, 65535, 65536, 1 << 30})
        EXPECT_EQ(GetItemType(id), defaults) << "id " << id;
    // The same object every time, so a reader may keep the reference.
    EXPECT_EQ(&GetItemType(7000), &GetItemType(65535));
}

TEST_F(ItemTypeInvariants, OnlySpellsAndAbilitiesWeighNothing) {
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        const bool castable = t.category == kCategorySpell || t.category == kCategorySpecialAbility;
        // The comparison works in both directions: a spell with a weight fails, and so does any
        // other item without one.
        EXPECT_EQ(t.weight == 0, castable) << "id " << id << " weight " << int(t.weight);
    }
    EXPECT_EQ(GetItemType(449).weight, 200);  // the heaviest
}

TEST_F(ItemTypeInvariants, EveryWornTypeHasAnIconCell) {
    std::set<int> withoutPicture;
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        // A worn item needs a picture, so its icon may not exceed 158. Other items may also have
        // 1000, the default icon, which means no picture.
        if (t.equipKind != kEquipNone) {
            EXPECT_LE(t.icon, 158) << "id " << id;
        } else if (t.icon > 158) {
            withoutPicture.insert(id);
            EXPECT_EQ(t.icon, 1000) << "id " << id;
        }
    }
    // Listing the four ids by name makes a newly added item without an icon fail, even if it is
    // not worn.
    EXPECT_EQ(withoutPicture, (std::set<int>{889, 890, 988, 989}));
}

TEST_F(ItemTypeInvariants, EquipKindsAndHands) {
    // This list is kept by hand and covers variants as well as plain weapons. A new two-handed
    // weapon has to be added here.
    const std::set<int> twoHanded = IdRanges({{33, 34}, {37, 37}, {40, 41}, {47, 47}, {119, 126},
                                              {133, 135}, {147, 156}, {163, 165}, {196, 196}});
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        // Kind 14 must not appear, because defining a type turns it into the weapon hand with
        // twoHanded set. Kind 9 is not used by any defined type.
        EXPECT_TRUE(t.equipKind <= 13 && t.equipKind != 9) << "id " << id;
        EXPECT_EQ(t.twoHanded == 1, twoHanded.count(id) == 1) << "id " << id;
        if (t.twoHanded) {
            EXPECT_EQ(t.equipKind, kEquipWeaponHand) << "id " << id;
        }
        // This holds in one direction only: a mount must have the mount kind, but nothing is said
        // about other categories that use it. The ring check below works the same way.
        if (t.category == kCategoryMount) {
            EXPECT_EQ(t.equipKind, kEquipMount) << "id " << id;
        }
        if (t.category == kCategoryMagicRing || t.category == kCategoryProtectionRing) {
            EXPECT_EQ(t.equipKind, kEquipRing) << "id " << id;
        }
    }
}

TEST_F(ItemTypeInvariants, CategoriesOutsideTheSplitOnesShareOneEquipKind) {
    std::map<int, std::set<int>> kindsByCategory;
    for (int id : DefinedIds()) kindsByCategory[GetItemType(id).category].insert(GetItemType(id).equipKind);
    for (const auto& [category, kinds] : kindsByCategory) {
        // These four categories are left out because their items need not share one equip kind.
        // For every other category the kind follows from the category.
        if (category == 1 || category == 16 || category == 17 || category == 21) continue;
        EXPECT_EQ(kinds.size(), 1u) << "category " << category;
    }
}

TEST_F(ItemTypeInvariants, OnlyWeaponsCarryWeaponStatistics) {
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        const bool weapon = t.category == kCategoryWeapon || t.category == kCategoryChoppingWeapon ||
                            t.category == kCategoryBow || t.category == kCategoryHandAxe;
        // The weapon class and the category have to agree in both directions, so code may use
        // either one to tell a weapon from other items.
        EXPECT_EQ(t.weaponClass != kWeaponClassNone, weapon) << "id " << id;
        EXPECT_LE(t.weaponClass, 5) << "id " << id;
        // 5000, 3 and 20 are the values DefineItemType writes. Finding them untouched shows that
        // no weapon statistics were given to an item that is not a weapon.
        if (!weapon) {
            EXPECT_EQ(t.speed, 5000) << "id " << id;
            EXPECT_EQ(t.power, 3) << "id " << id;
            EXPECT_EQ(t.durability, 20) << "id " << id;
        } else {
            EXPECT_EQ(t.equipKind, kEquipWeaponHand) << "id " << id;
        }
    }
}

TEST_F(ItemTypeInvariants, SpecialAbilitiesAndSpells) {
    const std::set<int> abilities = IdRanges({{2000, 2004}, {2100, 2105}, {2200, 2207}, {2300, 2300}});
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        EXPECT_EQ(t.category == kCategorySpecialAbility, abilities.count(id) == 1) << "id " << id;
        if (t.category == kCategorySpell) {
            EXPECT_TRUE(t.skill == 13 || t.skill == 14 || t.skill == 15) << "id " << id;
            EXPECT_EQ(t.equipKind, kEquipNone) << "id " << id;
        }
    }
    // The skill changes with each block of a hundred ids, from 25 down to 23. The single ability
    // 2300 has 255, which means no skill.
    for (int id = 2000; id <= 2004; ++id) EXPECT_EQ(GetItemType(id).skill, 25) << "id " << id;
    for (int id = 2100; id <= 2105; ++id) EXPECT_EQ(GetItemType(id).skill, 24) << "id " << id;
    for (int id = 2200; id <= 2207; ++id) EXPECT_EQ(GetItemType(id).skill, 23) << "id " << id;
    EXPECT_EQ(GetItemType(2300).skill, 255);
    EXPECT_EQ(GetItemType(1501).category, kCategorySpell);
}

TEST_F(ItemTypeInvariants, RecipesAreWellFormed) {
    int maxCount = 0;
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        bool anyIngredient = false;
        for (int slot = 0; slot < kItemIngredientSlots; ++slot) {
            const int count = t.ingredientCount[slot];
            const int type = t.ingredientType[slot];
            // An unused slot is zero in both halves. A count without a type, or a type without a
            // count, would be an ingredient that cannot be looked up or asks for nothing.
            EXPECT_EQ(count == 0, type == 0) << "id " << id << " slot " << slot;
            EXPECT_LT(type, kItemTypeCount) << "id " << id;
            maxCount = std::max(maxCount, count);
            anyIngredient = anyIngredient || count > 0;
        }
        // An item without a skill cannot be made, so the rest of its recipe has to be empty too.
        // Otherwise the level must be at least 1, which keeps 0 free for items without a recipe.
        if (t.skill == kNoSkill) {
            EXPECT_FALSE(anyIngredient) << "id " << id;
            EXPECT_EQ(t.minLevel, 0) << "id " << id;
            EXPECT_EQ(t.yield, 0) << "id " << id;
        } else {
            EXPECT_LE(t.skill, 31) << "id " << id;
            EXPECT_GE(t.minLevel, 1) << "id " << id;
            // Only the Lesser Amplification Ring 954 yields nothing.
            EXPECT_EQ(t.yield == 0, id == 954) << "id " << id;
        }
    }
    // The largest count in the game (130 etherite) survives the byte.
    EXPECT_EQ(maxCount, 130);
}

TEST_F(ItemTypeInvariants, VariantsAndBaseTypes) {
    int variants = 0;
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        // A type that names itself as its base is not a variant. Silver is not part of the sum
        // below, so this check allows a silver item that is no variant.
        if (t.baseType == static_cast<uint32_t>(id)) {
            EXPECT_EQ(t.variantMarker, 0u) << "id " << id;
            EXPECT_EQ(t.magical + t.poison, 0) << "id " << id;
            continue;
        }
        ++variants;
        const ItemType& base = GetItemType(static_cast<int>(t.baseType));
        // The base has to be its own base, so a single lookup always reaches the plain weapon and
        // no reader needs to follow a chain.
        EXPECT_EQ(base.baseType, t.baseType) << "id " << id << ": a variant of a variant";
        EXPECT_EQ(base.equipKind, kEquipWeaponHand) << "id " << id;
        EXPECT_EQ(t.category, base.category) << "id " << id;
        EXPECT_EQ(t.icon, base.icon) << "id " << id;
        EXPECT_EQ(t.weight, base.weight) << "id " << id;
        EXPECT_EQ(t.metal, base.metal) << "id " << id;
        EXPECT_EQ(t.twoHanded, base.twoHanded) << "id " << id;
        EXPECT_EQ(t.colour, kColourNatural) << "id " << id;
        // The flags add up to exactly 1, so a variant is magical, silver or poisoned and never two
        // of these at once.
        EXPECT_EQ(t.magical + t.silver + t.poison, 1) << "id " << id;
        // Poisoned variants carry marker 0, the same as plain items, so the marker alone does not
        // tell whether a type is a variant. Comparing the base type with the id does.
        EXPECT_EQ(t.variantMarker, t.poison ? 0u : 1u) << "id " << id;
    }
    EXPECT_EQ(variants, 71);
}

// A Durability, Power or Speed variant needs its base, its essence and ten
// ingots or five boards; a poisoned one its base and a bottle of poison.
TEST_F(ItemTypeInvariants, VariantRecipesFollowTheirBase) {
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        const int baseId = static_cast<int>(t.baseType);
        if (baseId == id) continue;
        const ItemType& base = GetItemType(baseId);
        // Silver variants and the magical variants of item 39 have no recipe at all, so the
        // ingredient checks below would not apply to them.
        if (t.silver || (baseId == 39 && t.magical)) {
            EXPECT_EQ(t.skill, kNoSkill) << "id " << id;
            continue;
        }
        EXPECT_EQ(t.ingredientCount[0], 1) << "id " << id;
        EXPECT_EQ(t.ingredientType[0], baseId) << "id " << id;
        EXPECT_EQ(t.yield, 1) << "id " << id;
        // A poisoned weapon keeps the level of its base but always uses skill 20. Its recipe ends
        // after two ingredients, which the empty third slot confirms.
        if (t.poison) {
            EXPECT_EQ(t.skill, 20) << "id " << id;
            EXPECT_EQ(t.minLevel, base.minLevel) << "id " << id;
            EXPECT_EQ(t.ingredientType[1], 274) << "id " << id;
            EXPECT_EQ(t.ingredientCount[2], 0) << "id " << id;
            continue;
        }
        EXPECT_EQ(t.skill, base.skill) << "id " << id;
        const int essence = t.ingredientType[1];
        // The essence tells which variant it is: 600 for durability at level 10, 599 for power at
        // level 11 and 601 for speed at level 12.
        const int level = essence == 600 ? 10 : essence == 599 ? 11 : 12;
        EXPECT_TRUE(essence >= 599 && essence <= 601) << "id " << id;
        // Variants of 33 and 35 need one level less, so the durability variant of 33 is expected
        // at level 9.
        EXPECT_EQ(t.minLevel, level - (baseId == 33 || baseId == 35 ? 1 : 0)) << "id " << id;
        // These three checks tie each essence to one statistic. The chosen one has to differ from
        // the base, and the other two have to stay equal to it.
        EXPECT_EQ(t.durability != base.durability, essence == 600) << "id " << id;
        EXPECT_EQ(t.power != base.power, essence == 599) << "id " << id;
        EXPECT_EQ(t.speed != base.speed, essence == 601) << "id " << id;
        // The material follows the skill of the base: skill 4 takes ten of item 372, and skill 31
        // takes five of item 278. A base with any other skill fails in the second branch.
        if (base.skill == 4) {
            EXPECT_EQ(t.ingredientCount[2], 10) << "id " << id;
            EXPECT_EQ(t.ingredientType[2], 372) << "id " << id;
        } else {
            EXPECT_EQ(base.skill, 31) << "id " << id;
            EXPECT_EQ(t.ingredientCount[2], 5) << "id " << id;
            EXPECT_EQ(t.ingredientType[2], 278) << "id " << id;
        }
    }
}

TEST_F(ItemTypeInvariants, ColoursAreInRange) {
    for (int id : DefinedIds()) EXPECT_LE(GetItemType(id).colour, 31) << "id " << id;
    // The dyes carry the colour they apply.
    for (int id = 303; id <= 310; ++id) EXPECT_EQ(GetItemType(id).colour, id - 302) << "id " << id;
}

TEST_F(ItemTypeInvariants, GrantedSpellsAreSpellsOnRings) {
    int granting = 0;
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        // A zero here means that no spell is granted, which works because id 0 is never an item.
        if (t.grantedSpell == 0) continue;
        ++granting;
        EXPECT_EQ(t.equipKind, kEquipRing) << "id " << id;
        // The field holds the id of another item type, so it is followed to check that the target
        // exists and is a spell.
        EXPECT_EQ(GetItemType(static_cast<int>(t.grantedSpell)).category, kCategorySpell) << "id " << id;
    }
    EXPECT_EQ(granting, 5);
}

TEST_F(ItemTypeInvariants, OnlyHealManaAndDetoxifyPotionsShowAStrain) {
    int straining = 0;
    for (int id : DefinedIds()) {
        const ItemType& t = GetItemType(id);
        if (t.potionStrain == kNoPotionStrain) continue;
        ++straining;
        // Being a potion is required for a strain, but not the other way round: a potion may have
        // none.
        EXPECT_EQ(t.category, kCategoryPotion) << "id " << id;
    }
    EXPECT_EQ(straining, 8);
    EXPECT_EQ(GetItemType(282).potionStrain, kHealStrain);
    EXPECT_EQ(GetItemType(806).potionStrain, kManaStrain);
    EXPECT_EQ(GetItemType(364).potionStrain, kDetoxifyStrain);
    // Ids outside the table give no strain, so a reader can ask about any id without checking its
    // range first.
    EXPECT_EQ(GetItemType(7000).potionStrain, kNoPotionStrain);  // outside the table
}

}  // namespace
