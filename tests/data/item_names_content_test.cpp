// Names, predicates and craftability over the real item type content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/item_lists.h"
#include "actions/skill_checks.h"
#include "data/class_skills.h"
#include "data/item_conditions.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "state/game_state.h"

namespace {

class ItemContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildItemTypeTable();
        InitItemConditionTable();
        InitClassSkillTable();
        Reset();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        PlayerInventory().fill(ItemSlot{});
        EquipmentSlots().fill(0);
        GetPlayerState().classId = 0;
        GetVisibleCells().gameMaster[kPlayerScreenCell] = false;
    }
    static void Put(int slot, uint16_t itemId, uint16_t count) {
        PlayerInventory()[static_cast<std::size_t>(slot)] = ItemSlot{itemId, count, 0};
    }
};

TEST_F(ItemContentTest, KatanaNamesOnTheDefaultScale) {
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
    EXPECT_EQ(ItemName(33, 5), "Stave (+0)");
    EXPECT_EQ(ItemName(874, 2), "Orange Robe of Protection (+0)");
    EXPECT_EQ(ItemName(525, 3), "Charm of Speed (+0)");
    EXPECT_EQ(ItemName(985, 101), "GM Charm of Swiftness (+0)");
    EXPECT_EQ(ItemName(145, 2), "2 Pairs of Shears");  // shears stack
    EXPECT_EQ(ItemName(4000, 2), "Scroll");
}

TEST_F(ItemContentTest, PredicatesOverTheContent) {
    EXPECT_TRUE(IsArmorItem(874, false));
    EXPECT_TRUE(IsArmorItem(439, false));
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
        EXPECT_EQ(IsStackable(id), id == 39) << id;
    }
    for (int id : {256, 282, 536, 145, 875 /* resistance is no armour, but category 43 */}) {
        EXPECT_EQ(IsStackable(id), id != 875) << id;
    }
    EXPECT_TRUE(IsStackable(2000));
    EXPECT_TRUE(IsStackable(312));
}

TEST_F(ItemContentTest, HasIngredientsCountsEveryIngredient) {
    // Ring of Lightning Bolt: 10 x 555, 558, 557, 576, 110 x 536.
    Put(1, 555, 10);
    Put(2, 558, 1);
    Put(3, 557, 1);
    Put(4, 576, 1);
    Put(5, 536, 109);
    EXPECT_FALSE(HasIngredients(437));
    Put(5, 536, 110);
    EXPECT_TRUE(HasIngredients(437));
    Put(1, 555, 9);
    EXPECT_FALSE(HasIngredients(437));
}

TEST_F(ItemContentTest, CanMakeItemTestsSkillLevelClassAndGrantingRing) {
    // Ring of Lightning Bolt: Enchanting (7), level 11.
    EXPECT_TRUE(CanMakeItem(437, 7, 11));  // class 0 passes the class test
    EXPECT_FALSE(CanMakeItem(437, 7, 10));
    EXPECT_FALSE(CanMakeItem(437, 6, 11));
    EXPECT_FALSE(CanMakeItem(2300, 255, 500000));  // no skill
    GetPlayerState().classId = 8;                  // staff
    EXPECT_TRUE(CanMakeItem(437, 7, 11));
    EXPECT_FALSE(CanMakeItem(141, 255, 500000));  // a hand axe variant has no recipe

    // Lightning Bolt (331) is a Magery/Wizard (15) spell; the ring 437 grants it.
    GetPlayerState().classId = 1;
    ASSERT_EQ(GetClassSkillValue(1, 15), 0);  // a Cleric cannot cast Wizard spells
    EXPECT_FALSE(CanMakeItem(331, 15, 500000));
    GetVisibleCells().gameMaster[kPlayerScreenCell] = true;
    EXPECT_TRUE(CanMakeItem(331, 15, 500000));
    GetVisibleCells().gameMaster[kPlayerScreenCell] = false;
    Put(6, 437, 2000);
    EquipmentSlots()[9] = 6;
    EXPECT_EQ(EquippedItemField(9), 331u);
    EXPECT_TRUE(CanMakeItem(331, 15, 500000));
    EXPECT_FALSE(CanMakeItem(331, 15, 4));  // the level test still applies
    EquipmentSlots()[9] = 0;
    EquipmentSlots()[8] = 6;
    EXPECT_TRUE(CanMakeItem(331, 15, 5));
    EquipmentSlots()[8] = 0;
    EquipmentSlots()[10] = 6;  // a neck slot grants nothing here
    EXPECT_FALSE(CanMakeItem(331, 15, 500000));
}

}  // namespace
