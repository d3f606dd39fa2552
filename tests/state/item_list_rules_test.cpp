// The item list rules over the pack, bank and container records. The ids used
// here (3001 and up) are never defined, so they read as category 0, weight 0
// and stack, with or without the item type content; rules that need real types
// are in item_lists_content_test.cpp.
#include "state/item_list_rules.h"

#include <gtest/gtest.h>

#include "data/item_conditions.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "support/game_state_fixture.h"

namespace {

constexpr uint16_t kPlainA = 3001;
constexpr uint16_t kPlainB = 3002;

class ItemListsTest : public GameStateTest {
protected:
    static void Put(int slot, uint16_t itemId, uint16_t count, uint8_t position = 0) {
        PlayerInventory()[static_cast<std::size_t>(slot)] = ItemSlot{itemId, count, position};
    }
    static const ItemSlot& At(int slot) { return PlayerInventory()[static_cast<std::size_t>(slot)]; }
};

TEST(InventoryChecksumTest, MatchesFnv1aOverTheSixHundredTwentyFourBytes) {
    ItemSlotList list{};
    EXPECT_EQ(InventoryChecksum(list), 0x2ADD4AA2u);
    list[5].listPosition = 1;
    EXPECT_EQ(InventoryChecksum(list), 0xE8C52FF3u);
    list = ItemSlotList{};
    list[0] = ItemSlot{39062, 128, 0};
    list[1] = ItemSlot{256, 25, 1};
    list[38] = ItemSlot{65535, 65535, 255};
    EXPECT_EQ(InventoryChecksum(list), 0x6D205B48u);
}

TEST(InventoryChecksumTest, EveryFieldAndPlaceCounts) {
    ItemSlotList base{};
    base[3] = ItemSlot{kPlainA, 7, 2};
    const uint32_t reference = InventoryChecksum(base);
    ItemSlotList moved{};
    moved[4] = base[3];  // same slot content in another place
    EXPECT_NE(InventoryChecksum(moved), reference);
    for (int field = 0; field < 3; ++field) {
        ItemSlotList changed = base;
        if (field == 0) changed[3].itemId++;
        if (field == 1) changed[3].count++;
        if (field == 2) changed[3].listPosition++;
        EXPECT_NE(InventoryChecksum(changed), reference) << field;
    }
}

TEST(GoldCodingTest, EncodesBothWaysWithTheCap) {
    struct Case {
        uint32_t amount;
        uint16_t first;
        uint16_t second;
    };
    const Case cases[] = {{0, 0, 0},           {255, 0, 255},          {256, 1, 0},
                          {9999999, 39062, 127}, {10000000, 39062, 128}, {12000000, 39062, 128},
                          {0xFFFFFFFFu, 39062, 128}};
    for (const Case& c : cases) {
        const GoldWords words = EncodeGold(c.amount);
        EXPECT_EQ(words.first, c.first) << c.amount;
        EXPECT_EQ(words.second, c.second) << c.amount;
    }
    EXPECT_EQ(DecodeGold(39062, 128), 10000000u);
    EXPECT_EQ(DecodeGold(0, 255), 255u);
    EXPECT_EQ(DecodeGold(65535, 65535), 65535u * 256u + 65535u);  // words as the server may send them
}

TEST_F(ItemListsTest, ClampGoldAddLeavesRoomUpToTheCap) {
    const GoldWords gold = EncodeGold(9999990);
    Put(0, gold.first, gold.second);
    EXPECT_EQ(ClampGoldAdd(20), 10);
    EXPECT_EQ(ClampGoldAdd(10), 10);
    EXPECT_EQ(ClampGoldAdd(0), 0);
    // A stored amount above the cap leaves no room, never a negative one.
    Put(0, 65535, 255);
    EXPECT_EQ(ClampGoldAdd(1), 0);
}

TEST_F(ItemListsTest, StackRoomOfItemsThatStack) {
    EXPECT_EQ(StackRoom(kPlainA, 70000), 50000);  // no stack yet, an empty slot
    Put(1, kPlainA, 49990);
    EXPECT_EQ(StackRoom(kPlainA, 20), 10);
    EXPECT_EQ(StackRoom(kPlainA, 10), 10);
    Put(1, kPlainA, 50000);
    EXPECT_EQ(StackRoom(kPlainA, 1), 0);  // a full stack decides although slots are free
    for (int slot = 1; slot <= 38; ++slot) Put(slot, kPlainB, 1);
    EXPECT_EQ(StackRoom(kPlainA, 5), 0);
    EXPECT_EQ(StackRoom(kPlainB, 5), 5);
    for (int n : {0, -1, -50000}) EXPECT_EQ(StackRoom(kPlainB, n), 0) << n;
    for (int id : {0, 7000, 65535, -1}) EXPECT_EQ(StackRoom(id, 5), 0) << id;
}

TEST_F(ItemListsTest, RenumberingRanksByPositionThenSlot) {
    ItemSlotList list{};
    list[0] = ItemSlot{1, 2, 9};  // gold keeps position 0
    list[3] = ItemSlot{kPlainA, 1, 5};
    list[7] = ItemSlot{kPlainB, 1, 5};
    list[2] = ItemSlot{kPlainA, 1, 0};
    list[9] = ItemSlot{0, 4, 0};   // a count alone keeps a place
    list[11] = ItemSlot{0, 0, 6};  // empty: position 0
    RenumberItemPositions(list);
    EXPECT_EQ(list[0].listPosition, 0);
    EXPECT_EQ(list[2].listPosition, 1);
    EXPECT_EQ(list[9].listPosition, 2);
    EXPECT_EQ(list[3].listPosition, 3);
    EXPECT_EQ(list[7].listPosition, 4);
    EXPECT_EQ(list[11].listPosition, 0);
    const ItemSlotList once = list;
    RenumberItemPositions(list);
    EXPECT_EQ(InventoryChecksum(list), InventoryChecksum(once));  // stable
}

TEST_F(ItemListsTest, SearchesLookAtItemRowsOnlyAndNeverAtGold) {
    Put(0, kPlainA, 1);  // gold whose high word equals an item id
    EXPECT_EQ(FindItemRow(kPlainA), -1);
    EXPECT_FALSE(HasItem(kPlainA));
    EXPECT_EQ(CountItem(kPlainA), 0);
    Put(1, 7000, 1);  // an id past the table is skipped by category searches
    Put(4, kPlainA, 30);
    Put(9, kPlainA, 12);
    Put(38, kPlainB, 2);
    EXPECT_EQ(FindItemRow(kPlainA), 4);
    EXPECT_EQ(FindItemRow(kPlainB), 38);
    EXPECT_EQ(FindItemRow(0), -1);
    EXPECT_TRUE(HasItem(kPlainB));
    EXPECT_FALSE(HasItem(0));
    EXPECT_EQ(CountItem(kPlainA), 42);
    EXPECT_EQ(CountItem(7000), 0);
    EXPECT_EQ(CountItem(0), 0);
    EXPECT_EQ(CountItem(-1), 0);
    EXPECT_EQ(FindCategoryRow(0), 4);
    EXPECT_TRUE(HasCategory(0));
    EXPECT_EQ(FindCategoryRow(12), -1);
    EXPECT_FALSE(HasCategory(12));
    EXPECT_EQ(CarriedWeight(), 0);  // undefined types weigh nothing
}

TEST_F(ItemListsTest, EquipmentQueriesReadOnlyItemRowsAndTheirSlots) {
    Put(3, kPlainA, 1);
    EXPECT_TRUE(IsCategoryEquipped(33));
    EXPECT_TRUE(IsWeaponClassEquipped(33));
    EquipmentSlots()[7] = 3;  // the arms slot is not looked at
    EXPECT_FALSE(IsCategoryEquipped(0));
    EXPECT_FALSE(IsWeaponClassEquipped(0));
    EXPECT_TRUE(IsCategoryEquipped(33));
    EXPECT_TRUE(IsRowEquipped(3));
    EXPECT_TRUE(IsItemEquipped(kPlainA));
    EquipmentSlots()[7] = 0;
    EquipmentSlots()[2] = 3;
    EXPECT_TRUE(IsCategoryEquipped(0));
    EXPECT_TRUE(IsWeaponClassEquipped(0));
    EquipmentSlots()[5] = 3;
    EXPECT_FALSE(IsCategoryEquipped(33));
    for (int slot : {0, 39, -1, 1000}) EXPECT_FALSE(IsRowEquipped(slot)) << slot;
    EXPECT_FALSE(IsItemEquipped(0));
    EXPECT_FALSE(IsItemEquipped(7000));
    // An entry naming no item row is no worn item.
    EquipmentSlots().fill(0);
    EquipmentSlots()[2] = 200;
    EXPECT_FALSE(IsCategoryEquipped(0));
    EXPECT_FALSE(IsItemEquipped(kPlainA));
    for (int e : {-1, 0, 2, 14, 15, 1 << 20}) EXPECT_EQ(EquippedItemField(e), 0u) << e;
}

TEST_F(ItemListsTest, ClearsEmptyEveryListAndTheContainerTitleUnlessKept) {
    Put(0, 1, 1, 0);
    Put(17, kPlainA, 3, 2);
    BankContents()[38] = ItemSlot{kPlainB, 1, 1};
    PickupContents().slots[1] = ItemSlot{kPlainA, 1, 1};
    PickupContents().title = "a troll";
    PickupContents().arrangeable = true;
    ClearPlayerInventory();
    ClearBankContents();
    EXPECT_EQ(InventoryChecksum(PlayerInventory()), 0x2ADD4AA2u);
    EXPECT_EQ(InventoryChecksum(BankContents()), 0x2ADD4AA2u);
    ClearPickupContents(true);
    EXPECT_EQ(InventoryChecksum(PickupContents().slots), 0x2ADD4AA2u);
    EXPECT_EQ(PickupContents().title, "a troll");
    EXPECT_TRUE(PickupContents().arrangeable);
    ClearPickupContents(false);
    EXPECT_EQ(PickupContents().title, "");
    EXPECT_FALSE(PickupContents().arrangeable);
}

}  // namespace
