// Moving a row to another place of the pack or the bank: the positions of
// the list copy and the request with the changed list's checksum.
#include "actions/item_moves.h"

#include <gtest/gtest.h>

#include "actions/item_lists.h"
#include "support/game_state_fixture.h"
#include "support/request_recorder.h"

namespace {
class ItemMovesTest : public GameStateTest {
protected:
    // Slots 5, 2 and 9 shown in that order.
    static void Fill(ItemSlotList& list) {
        list[5] = {256, 3, 1};
        list[2] = {258, 4, 2};
        list[9] = {1, 100, 3};
    }
    static std::vector<int> Positions(const ItemSlotList& list) {
        return {list[5].listPosition, list[2].listPosition, list[9].listPosition};
    }
    RequestRecorder recorder_;
};
}  // namespace

TEST_F(ItemMovesTest, ARowTakesItsPlaceAndTheOthersCloseUp) {
    struct Case {
        int32_t slot;
        int32_t place;
        std::vector<int> positions;  // of slots 5, 2, 9
        const char* sent;
    } cases[] = {
        {9, 1, {2, 3, 1}, "movePack(9,1)"},
        {5, 3, {3, 1, 2}, "movePack(5,3)"},
        {2, 2, {1, 2, 3}, "movePack(2,2)"},  // its own place: sent all the same
        {5, 40, {3, 1, 2}, "movePack(5,3)"},  // past the end: last
        {9, 0, {2, 3, 1}, "movePack(9,1)"},   // below 1 counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        recorder_.Clear();
        recorder_.AdvanceClock(1000);
        ItemSlotList& pack = PlayerInventory();
        pack = ItemSlotList{};
        Fill(pack);
        MoveInventoryItem(c.slot, c.place);
        EXPECT_EQ(Positions(pack), c.positions);
        ASSERT_EQ(recorder_.Calls(), (std::vector<std::string>{c.sent}));
        NetworkMessage message = recorder_.Messages()[0];
        EXPECT_EQ(message.PopU32(), InventoryChecksum(pack));
    }
}

TEST_F(ItemMovesTest, TheBankIsMovedAndTheGoldSlotKeepsPositionZero) {
    ItemSlotList& bank = BankContents();
    Fill(bank);
    bank[0] = {3, 7, 4};
    MoveBankItem(9, 1);
    EXPECT_EQ(Positions(bank), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(bank[0].listPosition, 0);
    EXPECT_EQ(recorder_.Calls(), (std::vector<std::string>{"moveBank(9,1)"}));
    NetworkMessage message = recorder_.Messages()[0];
    EXPECT_EQ(message.PopU32(), InventoryChecksum(bank));
    EXPECT_EQ(InventoryChecksum(PlayerInventory()), InventoryChecksum(ItemSlotList{}));  // the pack untouched
}

TEST_F(ItemMovesTest, AnEmptySlotOrOneWithoutUnitsDoesNotMove) {
    ItemSlotList& pack = PlayerInventory();
    Fill(pack);
    pack[7] = {258, 0, 4};  // an item without a count
    for (int32_t slot : {0, 3, 7, 39, -1}) {
        SCOPED_TRACE(slot);
        MoveInventoryItem(slot, 1);
    }
    EXPECT_TRUE(recorder_.Calls().empty());
    EXPECT_EQ(Positions(pack), (std::vector<int>{1, 2, 3}));

    // After a move the countless slot is numbered before every other row.
    MoveInventoryItem(5, 3);
    EXPECT_EQ(pack[7].listPosition, 1);
    EXPECT_EQ(Positions(pack), (std::vector<int>{4, 2, 3}));
}

TEST_F(ItemMovesTest, ALocalMoveStaysWhenTheRequestCannotGoOut) {
    recorder_.SetSessionUp(false);
    ItemSlotList& pack = PlayerInventory();
    Fill(pack);
    MoveInventoryItem(9, 1);
    EXPECT_EQ(Positions(pack), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(recorder_.Calls().empty());
}
