// Names and predicates over the real item type content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_conditions.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"

namespace {

// Names depend on both tables: the type records decide whether an item stacks, and the condition
// scales decide the number in brackets. Both are filled again before each test.
class ItemContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildItemTypeTable();
        InitItemConditionTable();
    }
};

TEST_F(ItemContentTest, KatanaNamesOnTheDefaultScale) {
    // Three counts are not conditions: -1 gives the bare name, -2 the name in lower case, and
    // 50001 the raised name without a number.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "Katana (+0)"},      {11, "Katana (+0)"},     {12, "Katana (+1)"},     {127, "Katana (+10)"},
        {128, "GM Katana (+0)"}, {139, "GM Katana (+0)"}, {140, "GM Katana (+1)"}, {255, "GM Katana (+10)"},
        {-1, "Katana"},          {-2, "katana"},          {50001, "GM Katana"},
    };
    for (auto [count, name] : cases) EXPECT_EQ(ItemName(1, count), name) << count;
    EXPECT_EQ(ItemConditionText(1, 139), "+0");
    EXPECT_EQ(ItemConditionText(1, 140), "+1");
    EXPECT_EQ(ItemConditionText(1, 127), "+10");
    EXPECT_EQ(ItemConditionText(1, -1), "");
    // Bread stacks, so 140 is a quantity for it and there is no condition to show.
    EXPECT_EQ(ItemConditionText(256, 140), "");
}

TEST_F(ItemContentTest, ChargedRingNamesOnTheirOwnScale) {
    const std::vector<std::pair<int, const char*>> cases = {
        {1900, "Ring of Strength (+10)"},   {2000, "Ring of Strength (+10)"},
        {2001, "GM Ring of Strength (+0)"}, {2380, "GM Ring of Strength (+0)"},
        {2381, "GM Ring of Strength (+1)"},
    };
    for (auto [count, name] : cases) EXPECT_EQ(ItemName(946, count), name) << count;
}

TEST_F(ItemContentTest, ItemsThatDoNotStackNeverShowAPlural) {
    // For an item that does not stack the second argument is a condition, not a quantity: 5 / 12
    // gives step 0, hence (+0) and no plural.
    EXPECT_EQ(ItemName(33, 5), "Stave (+0)");
    EXPECT_EQ(ItemName(874, 2), "Orange Robe of Protection (+0)");
    EXPECT_EQ(ItemName(525, 3), "Charm of Speed (+0)");
    // Charm 985 has a limit of 100, so 101 is its first raised value and starts again at step 0.
    EXPECT_EQ(ItemName(985, 101), "GM Charm of Swiftness (+0)");
    EXPECT_EQ(ItemName(145, 2), "2 Pairs of Shears");  // shears stack
    // Scrolls show neither a count nor a condition, whatever number is passed.
    EXPECT_EQ(ItemName(4000, 2), "Scroll");
}

TEST_F(ItemContentTest, PredicatesOverTheContent) {
    EXPECT_TRUE(IsArmorItem(874, false));
    EXPECT_TRUE(IsArmorItem(439, false));
    // Both robes count as clothing, but only the robe of protection counts as armour.
    EXPECT_FALSE(IsArmorItem(875, false));
    EXPECT_TRUE(IsClothingItem(874));
    EXPECT_TRUE(IsClothingItem(875));
    EXPECT_TRUE(IsUsableItem(4));     // a shirt has an equip kind
    EXPECT_TRUE(IsUsableItem(303));   // a dye
    EXPECT_FALSE(IsUsableItem(386));  // a crystal
    EXPECT_FALSE(IsUsableItem(681));
    EXPECT_TRUE(IsScrollItem(4000));
    EXPECT_TRUE(IsScrollItem(4999));
    EXPECT_TRUE(IsWeaponItem(1));
    EXPECT_FALSE(IsWeaponItem(39));  // the hand axe is a tool
    EXPECT_EQ(ItemUseIconIndex(874), 16);
    EXPECT_EQ(ItemUseIconIndex(875), 26);
    EXPECT_EQ(ItemUseIconIndex(282), 14);
    EXPECT_EQ(ItemUseIconIndex(681), 9);
    EXPECT_EQ(ItemUseIconIndex(1), 11);
}

TEST_F(ItemContentTest, StackabilityOverTheContent) {
    for (int id : {1, 33, 37, 39 /* a tool stacks */, 48, 234, 874, 439, 946, 525, 984, 4000}) {
        // Tool 39 is the one id in this list expected to stack. The rest are weapons, armour,
        // charged items and a scroll.
        EXPECT_EQ(IsStackable(id), id == 39) << id;
    }
    for (int id : {256, 282, 536, 145, 875 /* resistance is no armour, but category 43 */}) {
        // Here the expectation is reversed: everything stacks except robe 875.
        EXPECT_EQ(IsStackable(id), id != 875) << id;
    }
    // Stacking and naming are separate rules: 2000 stacks, yet its name never carries a count
    // because ids from 2000 up are named without one.
    EXPECT_TRUE(IsStackable(2000));
    EXPECT_TRUE(IsStackable(312));
}

}  // namespace
