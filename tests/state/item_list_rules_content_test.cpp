// The item list rules over the real item type content.
#include <gtest/gtest.h>

#include "data/item_conditions.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "support/game_state_fixture.h"

namespace {

class ItemListsContentTest : public GameStateTest {
protected:
    static void Put(int slot, uint16_t itemId, uint16_t count) {
        PlayerInventory()[static_cast<std::size_t>(slot)] = ItemSlot{itemId, count, 0};
    }
    static const ItemSlot& At(int slot) { return PlayerInventory()[static_cast<std::size_t>(slot)]; }
};

TEST_F(ItemListsContentTest, CarriedWeightAddsATenthOfEachStack) {
    Put(0, 39062, 128);  // gold weighs nothing
    Put(1, 256, 25);     // bread, weight 1: 1 + 25 / 10
    Put(2, 1, 120);      // a katana, weight 4: its condition is no count
    Put(3, 282, 19);     // potions, weight 2: 2 + 38 / 10
    Put(4, 946, 2000);   // a charged ring, weight 1
    EXPECT_EQ(CarriedWeight(), 3 + 4 + 5 + 1);
}

TEST_F(ItemListsContentTest, StackLimitsOfPotionsSpellsAndTheRest) {
    EXPECT_EQ(StackLimit(282), 20);
    EXPECT_EQ(StackLimit(312), 1);
    EXPECT_EQ(StackLimit(2000), 1);
    EXPECT_EQ(StackLimit(256), 50000);
    EXPECT_EQ(StackLimit(1), 1);
    Put(1, 282, 18);
    EXPECT_EQ(StackRoom(282, 5), 2);
    Put(1, 282, 20);
    EXPECT_EQ(StackRoom(282, 5), 0);
    Put(1, 0, 0);
    EXPECT_EQ(StackRoom(282, 30), 20);
    EXPECT_EQ(StackRoom(1, 3), 1);
    // An item that does not stack needs one free slot whatever its count
    // (a condition) reads, a worn-out one's 0 too; of a stack, 0 is nothing.
    EXPECT_EQ(StackRoom(1, 0), 1);
    EXPECT_EQ(StackRoom(946, 0), 1);  // an empty ring
    EXPECT_EQ(StackRoom(312, 0), 1);
    EXPECT_EQ(StackRoom(256, 0), 0);
    for (int slot = 1; slot <= 38; ++slot) Put(slot, 258, 1);
    EXPECT_EQ(StackRoom(312, 4), 1);  // a spell always fits
    EXPECT_EQ(StackRoom(1, 1), 0);
    EXPECT_EQ(StackRoom(1, 0), 0);
}

// A question or a waiting give acts while its row holds the item it began
// with; the gold line while it holds gold.
TEST_F(ItemListsContentTest, ARowStillHoldsTheItemItBeganWith) {
    ItemSlotList list{};
    WriteGoldSlot(list[0], 40);
    list[2] = ItemSlot{256, 5, 1};
    list[3] = ItemSlot{1, 0, 2};    // a worn-out katana
    list[4] = ItemSlot{256, 0, 3};  // a stack that reads none
    struct Case {
        int32_t row;
        int32_t itemId;
        bool holds;
    };
    for (const Case& c : {Case{0, 0, true}, Case{2, 256, true}, Case{2, 1, false}, Case{2, 0, false},
                          Case{3, 1, true}, Case{4, 256, false}, Case{5, 0, false}, Case{5, 256, false},
                          Case{-1, 0, false}, Case{39, 256, false}}) {
        EXPECT_EQ(RowStillHolds(list, c.row, c.itemId), c.holds) << c.row << " " << c.itemId;
    }
    WriteGoldSlot(list[0], 0);
    EXPECT_FALSE(RowStillHolds(list, 0, 0));
}

TEST_F(ItemListsContentTest, CategorySearchesAndWornCategories) {
    Put(3, 44, 100);  // mining axe, category 9
    Put(5, 3, 100);   // fishing pole, category 14
    Put(8, 874, 50);  // robe of protection, category 43
    EXPECT_EQ(FindCategoryRow(9), 3);
    EXPECT_EQ(FindCategoryRow(14), 5);
    EXPECT_TRUE(HasCategory(43));
    EXPECT_FALSE(HasCategory(12));
    EquipmentSlots()[1] = 3;
    EquipmentSlots()[3] = 8;
    EXPECT_TRUE(IsCategoryEquipped(9));
    EXPECT_TRUE(IsCategoryEquipped(43));
    EXPECT_FALSE(IsCategoryEquipped(14));
    EXPECT_FALSE(IsCategoryEquipped(33));
    Put(9, 1, 100);
    EquipmentSlots()[1] = 9;
    EXPECT_TRUE(IsWeaponClassEquipped(2));
    EXPECT_FALSE(IsWeaponClassEquipped(3));
    EXPECT_EQ(CountItem(1), 1);
    Put(10, 1, 0);
    EXPECT_EQ(CountItem(1), 2);  // one per row for an item that does not stack
}

TEST_F(ItemListsContentTest, EquippedItemFieldGivesTheRingsSpell) {
    const std::pair<int, uint32_t> rings[] = {{430, 369}, {436, 312}, {437, 331}, {438, 328}, {442, 435}, {946, 0}};
    for (auto [ring, spell] : rings) {
        Put(7, static_cast<uint16_t>(ring), 100);
        EquipmentSlots()[8] = 7;
        EXPECT_EQ(EquippedItemField(8), spell) << ring;
    }
    EquipmentSlots()[8] = 39;  // no item row
    EXPECT_EQ(EquippedItemField(8), 0u);
}

}  // namespace
