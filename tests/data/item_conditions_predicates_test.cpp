// The category predicates and the use icon over records built here; the same
// rules over the real item content are in item_names_content_test.cpp.
#include "data/item_predicates.h"

#include <gtest/gtest.h>

#include "data/item_type.h"

namespace {

ItemType OfCategory(uint16_t category, uint8_t equipKind = 0) {
    ItemType type;
    type.category = category;
    type.equipKind = equipKind;
    return type;
}

// The ids are bare numbers here, with no table behind them, so both robe predicates have to be
// pure functions of the id.
TEST(ItemPredicatesTest, RobeIdsFollowTheirRunsOfThree) {
    for (int id = 170; id <= 178; ++id) EXPECT_TRUE(IsRobeOfProtection(id)) << id;
    for (int id = 179; id <= 187; ++id) EXPECT_TRUE(IsRobeOfResistance(id)) << id;
    // From 811 the ids repeat as plain, protection, resistance. The last pass has id 872, which
    // makes 871 plain and 873 a robe of resistance. The next step of three would make 874 plain
    // (811 + 63), but 874 and 875 are a protection and resistance pair, so they are checked by
    // hand after the loop.
    for (int id = 812; id <= 872; id += 3) {
        EXPECT_TRUE(IsRobeOfProtection(id)) << id;
        EXPECT_TRUE(IsRobeOfResistance(id + 1)) << id + 1;
        EXPECT_FALSE(IsRobeOfProtection(id - 1)) << id - 1;  // the plain robe of the family
        EXPECT_FALSE(IsRobeOfResistance(id - 1)) << id - 1;
    }
    EXPECT_TRUE(IsRobeOfProtection(874));
    EXPECT_TRUE(IsRobeOfResistance(875));
    // These ids sit just outside each run, and 873 and 875 are robes of the other kind. The
    // negative and large values check that no id is wrapped into a run.
    for (int id : {169, 188, 811, 873, 875, 876, 0, 7000, 65535, -1}) EXPECT_FALSE(IsRobeOfProtection(id)) << id;
    for (int id : {178, 188, 812, 874, 876, 0, 7000}) EXPECT_FALSE(IsRobeOfResistance(id)) << id;
}

TEST(ItemPredicatesTest, ArmourCountsRobesOfProtectionAndProtectionRingsUnlessCategoryOnly) {
    EXPECT_TRUE(IsArmorType(48, OfCategory(16), true));
    EXPECT_TRUE(IsArmorType(234, OfCategory(17), true));
    // Robe 874 and ring 439 have categories that are not armour (43 and 45), so only their ids
    // make them count. Passing true as the last argument switches that id rule off.
    EXPECT_TRUE(IsArmorType(874, OfCategory(43), false));
    EXPECT_FALSE(IsArmorType(874, OfCategory(43), true));
    EXPECT_TRUE(IsArmorType(439, OfCategory(45), false));
    EXPECT_FALSE(IsArmorType(439, OfCategory(45), true));
    EXPECT_FALSE(IsArmorType(875, OfCategory(43), false));
    EXPECT_FALSE(IsArmorType(1, OfCategory(12), false));
}

TEST(ItemPredicatesTest, CategoryTablesOfClothingScrollsWeaponsAndUse) {
    for (uint16_t c : {4, 5, 6, 7, 8, 18, 21, 28, 38, 40, 41, 42, 43}) EXPECT_TRUE(IsClothingType(OfCategory(c))) << c;
    for (uint16_t c : {0, 1, 16, 17, 45, 54, 383}) EXPECT_FALSE(IsClothingType(OfCategory(c))) << c;
    EXPECT_TRUE(IsScrollType(OfCategory(37)));
    EXPECT_FALSE(IsScrollType(OfCategory(0)));
    for (uint16_t c : {12, 13, 26, 27}) EXPECT_TRUE(IsWeaponType(OfCategory(c))) << c;
    for (uint16_t c : {29, 9, 14, 0}) EXPECT_FALSE(IsWeaponType(OfCategory(c))) << c;  // the hand axe is a tool
    for (uint16_t c : {3, 15, 25, 31, 32, 36, 37, 58, 59, 61, 62, 63, 64, 65, 66, 67, 68, 46}) {
        EXPECT_TRUE(IsUsableType(OfCategory(c))) << c;
    }
    // Category 7 is not in the list above. The equip kind 3 alone makes the record usable, and
    // OfCategory leaves it at 0 elsewhere.
    EXPECT_TRUE(IsUsableType(OfCategory(7, 3)));  // a shirt: it has an equip kind
    for (uint16_t c : {0, 1, 39, 60, 383}) EXPECT_FALSE(IsUsableType(OfCategory(c))) << c;
}

TEST(ItemPredicatesTest, UseIconTakesTheFirstRuleThatHolds) {
    struct Case {
        int id;
        uint16_t category;
        int icon;
    };
    // The order of the rules shows in category 43: 874 is armour and gets 16, while 875 falls
    // through to the clothing icon 26. Icon 9 is what remains when no rule holds, and category 62
    // gets it although IsUsableType accepts it.
    const Case cases[] = {
        {1, 12, 11},  {37, 26, 11},  {282, 15, 14}, {48, 16, 16},  {874, 43, 16}, {439, 45, 16},
        {256, 31, 19}, {646, 25, 19}, {932, 68, 19}, {652, 61, 19}, {294, 19, 24}, {875, 43, 26},
        {4, 7, 26},   {260, 2, 28},  {3000, 30, 28}, {681, 383, 9}, {3001, 62, 9}, {258, 1, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(UseIconIndexOfType(c.id, OfCategory(c.category)), c.icon) << c.id;
}

TEST(ItemPredicatesTest, IdsPastTheTableAnswerAsAnUndefinedType) {
    BuildItemTypeTable();
    // 7874 is 874 plus the table size of 7000. An id reduced by that size would read as a robe of
    // protection and fail here.
    for (int id : {7000, 7874, 65535, -1}) {
        EXPECT_FALSE(IsArmorItem(id, false)) << id;
        EXPECT_FALSE(IsWeaponItem(id)) << id;
        EXPECT_FALSE(IsScrollItem(id)) << id;
        EXPECT_FALSE(IsClothingItem(id)) << id;
        EXPECT_FALSE(IsUsableItem(id)) << id;
        EXPECT_EQ(ItemUseIconIndex(id), 9) << id;
    }
}

}  // namespace
