// Removing items from the pack in the client's copy, and what is no longer
// worn. The ids 3001 and up are never defined (they read as items that
// stack); item 1, a katana, does not stack.
#include "actions/pack_removal.h"

#include <gtest/gtest.h>

#include "action_test_fixture.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"

namespace {

constexpr uint16_t kPlainA = 3001;

class PackRemoval : public ActionTest {
protected:
    static void Put(int slot, uint16_t itemId, uint16_t count) {
        PlayerInventory()[static_cast<std::size_t>(slot)] = ItemSlot{itemId, count, 0};
    }
    static const ItemSlot& At(int slot) { return PlayerInventory()[static_cast<std::size_t>(slot)]; }
};

TEST_F(PackRemoval, UnequipRowClearsEverySlotHoldingIt) {
    Put(4, kPlainA, 1);
    EquipmentSlots()[1] = 4;
    EquipmentSlots()[5] = 4;
    EquipmentSlots()[8] = 6;
    UnequipRow(4);
    EXPECT_EQ(EquipmentSlots()[1], 0);
    EXPECT_EQ(EquipmentSlots()[5], 0);
    EXPECT_EQ(EquipmentSlots()[8], 6);
    EquipmentSlots()[0] = 0;
    UnequipRow(0);  // slot 0 never means a worn row
    EXPECT_EQ(EquipmentSlots()[8], 6);
}

TEST_F(PackRemoval, RemoveFromSlotTakesUnitsAndUnequipsAnEmptiedRow) {
    Put(2, kPlainA, 3);
    EquipmentSlots()[12] = 2;
    RemoveFromSlot(2, 1);
    EXPECT_EQ(At(2).itemId, kPlainA);
    EXPECT_EQ(At(2).count, 2);
    EXPECT_EQ(EquipmentSlots()[12], 2);
    RemoveFromSlot(2, 5);  // more than held: empties, not below 0
    EXPECT_EQ(At(2).itemId, 0);
    EXPECT_EQ(At(2).count, 0);
    EXPECT_EQ(EquipmentSlots()[12], 0);

    Put(6, kPlainA, 0);  // a count of 0 just empties the id
    RemoveFromSlot(6, 1);
    EXPECT_EQ(At(6).itemId, 0);

    Put(7, kPlainA, 4);
    RemoveFromSlot(7, -3);  // a negative count takes nothing
    EXPECT_EQ(At(7).count, 4);

    const GoldWords gold = EncodeGold(5000);
    Put(0, gold.first, gold.second);
    for (int slot : {0, -1, 39, 1000}) RemoveFromSlot(slot, 1);
    EXPECT_EQ(DecodeGold(At(0).itemId, At(0).count), 5000u);
}

TEST_F(PackRemoval, ItemsThatDoNotStackAreRemovedWhole) {
    Put(4, 1, 100);
    EquipmentSlots()[1] = 4;
    RemoveFromSlot(4, 1);
    EXPECT_EQ(At(4).itemId, 0);
    EXPECT_EQ(At(4).count, 0);
    EXPECT_EQ(EquipmentSlots()[1], 0);
}

// A worn item whose count reads 0 (a worn-out katana) empties its row
// and is taken off with it.
TEST_F(PackRemoval, ARowEmptiedOfAnItemWhoseCountReadsZeroIsWornNoMore) {
    Put(4, 1, 0);
    EquipmentSlots()[1] = 4;
    RemoveFromSlot(4, 1);
    EXPECT_EQ(At(4).itemId, 0);
    EXPECT_EQ(EquipmentSlots()[1], 0);
    EXPECT_EQ(requests_.Calls(), std::vector<std::string>{"equip(1,0)"});
}

TEST_F(PackRemoval, TakingOffTellsTheServerEachSlot) {
    Put(4, kPlainA, 1);
    EquipmentSlots()[1] = 4;
    EquipmentSlots()[5] = 4;
    UnequipRow(4);
    EXPECT_EQ(requests_.Calls(), (std::vector<std::string>{"equip(1,0)", "equip(5,0)"}));
}

}  // namespace
