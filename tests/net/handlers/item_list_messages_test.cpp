// The pack, container and bank messages from their bytes to the three lists,
// the text-log lines and the fresh copies they ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/item_names.h"
#include "loopback/sample_messages.h"
#include "net/message_type.h"
#include "net/requests_items.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/object_names.h"
#include "state/window_families.h"
#include "support/connection_test_state.h"
#include "support/handler_test_fixture.h"
#include "support/window_open_recorder.h"

namespace {
constexpr uint16_t kBread = 256;   // stacks
constexpr uint16_t kKatana = 1;    // keeps a condition
constexpr uint16_t kPotion = 282;  // stacks
// Recorded requests read as the word sent, the message type, then the body in hex. This one is
// type 4 with the single byte 9, the same request handler_loopback_test.cpp sees on the wire as 0
// 4, 0 0 0 1, 9.
const std::string kAskPack = "sent 4 09";
const std::string kAskContainer = "sent 4 10";
const std::string kAskShop = "sent 4 11";
const std::string kAskBank = "sent 4 34";

class ItemLists : public HandlerTest {
protected:
    // A fixture member, so each test gets a new one, built before SetUp runs and destroyed after
    // TearDown.
    const WindowOpenRecorder windows_;
};

// The checksum the server sends when its pack equals the client's after
// the change; a test that wants a mismatch passes another value.
uint32_t PackAfter(const std::function<void(ItemSlotList&)>& change) {
    // The change is made on a copy, so the client's own pack stays as it is. It starts from the
    // pack as it stands at the call, so this must run after the test has set up its rows and
    // before the message is dispatched.
    ItemSlotList pack = PlayerInventory();
    change(pack);
    return InventoryChecksum(pack);
}

// The fields in wire order. The position is the row's place in the displayed list, not its index:
// the table below sends slot 5 with position 7 and expects listPosition 7 in row 5.
NetworkMessage Gained(uint8_t reason, uint8_t source, uint16_t itemId, uint16_t count, uint8_t slot, uint8_t position,
                      uint32_t checksum) {
    return Body(MsgItemGained).U8(reason).U8(source).U16(itemId).U16(count).U8(slot).U8(position).U32(checksum);
}

NetworkMessage GoldGained(uint8_t reason, uint8_t source, uint32_t amount, uint32_t checksum) {
    // A gain carries its amount in 24 bits, the upper 16 first and then the low byte. 70000 goes
    // out as 273 and 112, since 273 * 256 + 112 = 70000. The largest amount that fits is 16777215;
    // higher bits would be cut off here.
    return Body(MsgGoldGained).U8(reason).U8(source).U16(uint16_t(amount >> 8)).U8(uint8_t(amount)).U32(checksum);
}

NetworkMessage GoldLost(uint8_t reason, uint32_t amount, uint16_t otherId, uint32_t checksum) {
    // Unlike a gain, a loss carries the amount as a whole u32, so the tests can send 4294967295.
    return Body(MsgGoldLost).U8(reason).U32(amount).U16(otherId).U32(checksum);
}

// Gold has no field of its own: pack row 0 holds it, split over the item id and the count. The
// words 4 and 210, for example, read as 4 * 256 + 210 = 1234.
uint32_t Gold() { return DecodeGold(PlayerInventory()[0].itemId, PlayerInventory()[0].count); }

void SetGold(uint32_t amount) {
    const GoldWords words = EncodeGold(amount);
    PlayerInventory()[0] = ItemSlot{words.first, words.second, 0};
}

// A creature on screen whose name the cache knows.
void NameOnScreen(uint16_t creatureId, const std::string& name) {
    // The cell index is arbitrary, but the creature key is not: the name is stored under the id
    // and key together, so the cell must hold the same 777 that the name is filed under.
    GetVisibleCells().creatureId[40] = creatureId;
    GetVisibleCells().creatureKey[40] = 777;
    SetObjectName(MakeObjectKey(creatureId, 777), name, false);
}

// A u32 as the recorded request bodies show it.
std::string HexOf(uint32_t value) {
    // Eight digits and the terminating zero. The zero padding keeps the width fixed, so 12 becomes
    // 0000000c and a comparison with the end of a request body lines up.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    return digits;
}
}  // namespace

TEST_F(ItemLists, ARefreshReplacesThePackAndEmptiesWhatItDoesNotReach) {
    // Bread in all rows beforehand makes leftovers visible: the message names three rows, and any
    // later row it failed to empty would spoil the checksum compared below.
    PlayerInventory().fill(ItemSlot{kBread, 9, 9});
    ItemSlotList sent{};
    sent[0] = ItemSlot{4, 210, 0};
    sent[1] = ItemSlot{kKatana, 100, 2};
    sent[2] = ItemSlot{kBread, 5, 1};
    Body body(MsgInventoryRefresh);
    // A refresh is three parallel arrays, ids, counts and list positions, where the index is the
    // pack row, followed by the checksum of the whole pack including the rows not sent.
    body.U16Array({4, kKatana, kBread}).U16Array({210, 100, 5}).Bytes({0, 2, 1}).U32(InventoryChecksum(sent));
    ASSERT_TRUE(Dispatch(body));
    EXPECT_EQ(InventoryChecksum(PlayerInventory()), InventoryChecksum(sent));
    EXPECT_EQ(Gold(), 1234u);
    EXPECT_TRUE(RecordedCalls().empty());  // it agrees: nothing asked again
}

TEST_F(ItemLists, ARefreshWhoseListDiffersFromItsChecksumAsksOnce) {
    Body body(MsgInventoryRefresh);
    // Row 1 gets three loaves, and 12345 stands in for a checksum that does not match the
    // resulting pack.
    body.U16Array({0, kBread}).U16Array({0, 3}).Bytes({0, 1}).U32(12345);
    ASSERT_TRUE(Dispatch(body));
    // The list is taken over in spite of the mismatch; the request for a fresh copy comes on top
    // of it and does not undo it.
    EXPECT_EQ(PlayerInventory()[1].count, 3);
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{kAskPack});
}

// The pack differs here from the container and the bank, whose tests below expect id 6000 to be
// emptied. Dropping such a row from the pack would make the client's checksum differ from the
// server's, and the refresh would ask for another one.
TEST_F(ItemLists, ARefreshKeepsRowsWithoutAnItemRecordAsSent) {
    ItemSlotList sent{};
    sent[1] = ItemSlot{7000, 4, 1};
    sent[2] = ItemSlot{65535, 4, 2};
    sent[3] = ItemSlot{kBread, 4, 3};
    sent[4] = ItemSlot{6000, 1, 4};  // the pack has no unlisted ids: kept too
    Body body(MsgInventoryRefresh);
    body.U16Array({0, 7000, 65535, kBread, 6000}).U16Array({0, 4, 4, 4, 1}).Bytes({0, 1, 2, 3, 4});
    body.U32(InventoryChecksum(sent));
    ASSERT_TRUE(Dispatch(body));
    EXPECT_EQ(InventoryChecksum(PlayerInventory()), InventoryChecksum(sent));
    EXPECT_TRUE(RecordedCalls().empty());
}

TEST_F(ItemLists, WithRowsWithoutAnItemRecordTheClientsChecksumsStayTheServers) {
    // The server's pack holds two items the client has no record of.
    ItemSlotList server{};
    // This list plays the server's side. It is changed by hand, apart from the client's pack, so
    // the two agree later only if the handlers made the same changes.
    WriteGoldSlot(server[0], 500);
    server[2] = ItemSlot{kBread, 10, 1};
    server[3] = ItemSlot{7000, 40, 2};
    server[4] = ItemSlot{65535, 1, 3};
    ASSERT_TRUE(Dispatch(PackRefreshMessage(server, kItemSlotCount)));
    EXPECT_TRUE(RecordedCalls().empty());

    // Each later change arrives with the checksum of the server's list after it.
    struct Step {
        const char* what;
        // Applied to the server's list first; the checksum of the result is then handed to the
        // message builder, in the order a real server would follow.
        std::function<void(ItemSlotList&)> change;
        std::function<NetworkMessage(uint32_t checksum)> message;
    };
    // The steps build on each other and must stay in this order. Gold goes from 500 to 600 to 550,
    // and bread from 10 to 7. The unknown item is gained with a count of 3, yet a loss of 1
    // empties its whole row, which keeps list position 5. Reason 4 writes no text line, so an
    // empty record of calls means no request either.
    const Step steps[] = {
        {"an item gained", [](ItemSlotList& l) { l[5] = ItemSlot{kPotion, 2, 4}; },
         [](uint32_t c) { return Gained(4, 0, kPotion, 2, 5, 4, c); }},
        {"an unknown item gained", [](ItemSlotList& l) { l[6] = ItemSlot{7001, 3, 5}; },
         [](uint32_t c) { return Gained(4, 0, 7001, 3, 6, 5, c); }},
        {"gold gained", [](ItemSlotList& l) { WriteGoldSlot(l[0], 600); },
         [](uint32_t c) { return GoldGained(4, 0, 100, c); }},
        {"an item lost", [](ItemSlotList& l) { l[2].count = 7; },
         [](uint32_t c) { return ItemLostMessage(4, 2, 3, 0, c); }},
        {"an unknown item lost", [](ItemSlotList& l) { l[6] = ItemSlot{0, 0, 5}; },
         [](uint32_t c) { return ItemLostMessage(4, 6, 1, 0, c); }},
        {"gold lost", [](ItemSlotList& l) { WriteGoldSlot(l[0], 550); }, [](uint32_t c) { return GoldLost(4, 50, 0, c); }},
    };
    // The recorded calls are not cleared between steps, as none of them may leave one.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(server);
        ASSERT_TRUE(Dispatch(step.message(InventoryChecksum(server))));
        EXPECT_EQ(InventoryChecksum(PlayerInventory()), InventoryChecksum(server));
        EXPECT_TRUE(RecordedCalls().empty());  // the pack agrees: nothing asked again
    }

    // The item requests carry the checksum of the server's list.
    const std::string packChecksum = HexOf(InventoryChecksum(server));
    // None of these may alter the pack on the client's side: one checksum, taken before the loop,
    // is expected at the end of each request. Row 3 holds the 40 of item 7000, so items without a
    // record take part too.
    const std::function<void()> requests[] = {
        [] { nw_SendUseItem(3); },
        [] { nw_SendBuy(kBread, 2); },
        [] { nw_SendGiveItem(300, 3, 40); },
        [] { nw_SendGiveGold(kGiveToNobody, 5); },
        [] { nw_SendCraft(kBread); },
    };
    for (const auto& request : requests) {
        RecordedCalls().clear();
        // Steps past the gap kept between requests; without it the next request could be held back
        // and nothing would be recorded.
        AdvanceTestClock(kRequestGapMs + 1);
        request();
        // Fatal on purpose, as the next line reads the first element.
        ASSERT_EQ(RecordedCalls().size(), 1u);
        EXPECT_TRUE(RecordedCalls()[0].ends_with(packChecksum)) << RecordedCalls()[0];
    }
    // The take request names the pack's checksum, then the container's.
    RecordedCalls().clear();
    AdvanceTestClock(kRequestGapMs + 1);
    nw_SendTakeItem(1, 1);
    ASSERT_EQ(RecordedCalls().size(), 1u);
    // Both checksums are eight digits wide, so this compares the last sixteen digits and fixes
    // their order as well.
    EXPECT_TRUE(RecordedCalls()[0].ends_with(packChecksum + HexOf(InventoryChecksum(PickupContents().slots))))
        << RecordedCalls()[0];
}

TEST_F(ItemLists, ARefreshWithArraysOfDifferentLengthsChangesNothing) {
    PlayerInventory()[5] = ItemSlot{kBread, 2, 1};
    const ItemSlotList before = PlayerInventory();
    // 39 rows is the full length of the pack, so ids and counts are valid alone; the one missing
    // position is what makes the message inconsistent.
    std::vector<uint16_t> ids(39, kBread), counts(39, 1);
    std::vector<uint8_t> positions(38, 1);
    testing::internal::CaptureStderr();
    // Dispatch still returns true, because all fields could be read. A message that ends too early
    // returns false instead, as the last test here shows. The refusal also skips the checksum, so
    // the 0 sent leads to no request.
    ASSERT_TRUE(Dispatch(Body(MsgInventoryRefresh).U16Array(ids).U16Array(counts).Bytes(positions).U32(0)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Inventory refresh message has mismatched payload sizes.\n");
    EXPECT_EQ(InventoryChecksum(PlayerInventory()), InventoryChecksum(before));
    EXPECT_TRUE(RecordedCalls().empty());
}

TEST_F(ItemLists, ItemGained) {
    struct Case {
        const char* name;
        ItemSlot before;  // pack slot 5
        uint8_t reason, source;
        uint16_t itemId, count;
        uint8_t slot;
        // When true, a request for the pack must come from the handler refusing the gain, since
        // the checksum gives it no cause. Refused cases therefore list the same row before and
        // after.
        bool agrees;      // the checksum is that of the pack after the change
        ItemSlot after;   // pack slot 5
        std::vector<std::string> calls;
    };
    // The expected lines use the same naming function as the client, so what is tested is the
    // prefix and the count passed, not the wording of item names.
    const std::string bread5 = ItemName(kBread, 5);
    // Stacks add up: 10 + 5 gives 15, while 49990 + 20 = 50010 is over the limit and is refused
    // whole, not filled up to 50000. An item with a condition is replaced, so a katana at 3 that
    // receives 90 ends at 90 and not 93. Accepted gains also take the new list position 7.
    const Case cases[] = {
        {"bought into an empty slot", {}, 3, 0, kBread, 5, 5, true, {kBread, 5, 7}, {"system: Bought:  " + bread5}},
        {"onto its own stack", {kBread, 10, 2}, 6, 0, kBread, 5, 5, true, {kBread, 15, 7},
         {"system: Caught:  " + bread5}},
        {"a stack would pass 50000", {kBread, 49990, 2}, 3, 0, kBread, 20, 5, true, {kBread, 49990, 2}, {kAskPack}},
        {"another stack lies there", {kPotion, 1, 2}, 3, 0, kBread, 5, 5, true, {kPotion, 1, 2}, {kAskPack}},
        {"an item that keeps a condition replaces its own kind", {kKatana, 3, 2}, 14, 0, kKatana, 90, 5, true,
         {kKatana, 90, 7}, {"system: Reward:  " + ItemName(kKatana, 90)}},
        {"an item that keeps a condition onto another item", {kBread, 3, 2}, 14, 0, kKatana, 90, 5, true,
         {kBread, 3, 2}, {kAskPack}},
        {"reason 4 shows no line", {}, 4, 0, kBread, 5, 5, true, {kBread, 5, 7}, {}},
        {"no prefix for another reason", {}, 99, 0, kBread, 5, 5, true, {kBread, 5, 7}, {"system: " + bread5}},
        {"an unnamed source", {}, 5, 9, kBread, 5, 5, true, {kBread, 5, 7}, {"system: Taken:  " + bread5}},
        {"a source of 200 changes nothing and asks nothing", {}, 3, 200, kBread, 5, 5, true, {}, {}},
        {"slot 0 holds gold", {}, 3, 0, kBread, 5, 0, true, {}, {kAskPack}},
        {"slot 39 is beyond the pack", {}, 3, 0, kBread, 5, 39, true, {}, {kAskPack}},
        {"an item without a record is kept as sent", {}, 3, 0, 7000, 5, 5, true, {7000, 5, 7},
         {"system: Bought:  7000 Unidentified item"}},
        {"an item without a record never stacks", {7000, 3, 2}, 3, 0, 7000, 5, 5, true, {7000, 5, 7},
         {"system: Bought:  7000 Unidentified item"}},
        {"nor goes onto another item", {kBread, 3, 2}, 3, 0, 7000, 5, 5, true, {kBread, 3, 2}, {kAskPack}},
        {"no item at all", {}, 3, 0, 0, 5, 5, true, {}, {kAskPack}},
        {"a checksum that differs asks after the line", {}, 12, 0, kBread, 5, 5, false, {kBread, 5, 7},
         {"system: Stolen:  " + bread5, kAskPack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCalls().clear();
        // Clears the request timers, so that a pack request in one case cannot hold back the one
        // expected in the next.
        nw_ResetActionTimers();
        PlayerInventory().fill(ItemSlot{});
        PlayerInventory()[5] = c.before;
        // Adding 1 gives a different value for any checksum, even the largest, which wraps round
        // to 0.
        const uint32_t checksum = PackAfter([&](ItemSlotList& pack) { pack[5] = c.after; }) + (c.agrees ? 0 : 1);
        ASSERT_TRUE(Dispatch(Gained(c.reason, c.source, c.itemId, c.count, c.slot, 7, checksum)));
        const ItemSlot& slot = PlayerInventory()[5];
        EXPECT_EQ(slot.itemId, c.after.itemId);
        EXPECT_EQ(slot.count, c.after.count);
        EXPECT_EQ(slot.listPosition, c.after.listPosition);
        // Guards the case aimed at slot 0: both words of the gold row must still be zero, so no
        // bread was written over the gold.
        EXPECT_EQ(PlayerInventory()[0].itemId + PlayerInventory()[0].count, 0);
        EXPECT_EQ(RecordedCalls(), c.calls);
    }
}

TEST_F(ItemLists, ItemGainedNamesTheGiverAndRefreshesTheOpenBankAndTheShop) {
    NameOnScreen(9, "Mira");
    // Used for both gains below, which works because the pack is emptied in between and the second
    // gain starts from the same rows.
    const uint32_t agrees = PackAfter([](ItemSlotList& pack) { pack[3] = ItemSlot{kBread, 2, 1}; });
    ASSERT_TRUE(Dispatch(Gained(5, 9, kBread, 2, 3, 1, agrees)));
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"system: Taken from Mira:  " + ItemName(kBread, 2)});

    PlayerInventory().fill(ItemSlot{});
    RecordedCalls().clear();
    // With the bank open, a withdrawal asks for the bank before its line is written; being in a
    // shop asks for the shop's list after it. The comparison below checks this order, not just
    // which calls were made.
    GetWindowFamily(kBankAccountWindow).setOpen(true);
    GetPlayerState().proximity.inShop = true;
    ASSERT_TRUE(Dispatch(Gained(10, 0, kBread, 2, 3, 1, agrees)));
    EXPECT_EQ(RecordedCalls(),
              (std::vector<std::string>{kAskBank, "system: Withdrawn:  " + ItemName(kBread, 2), kAskShop}));
}

TEST_F(ItemLists, GoldGained) {
    struct Case {
        const char* name;
        uint8_t reason, source;
        uint32_t amount;
        bool bankOpen, pickupOpen, agrees;
        // The full amount after the change, which also yields the checksum sent. A case that
        // leaves 1000 expects the gain to be refused.
        uint32_t held;  // after
        std::vector<std::string> calls;
    };
    // The plural starts at two, so zero reads as piece. The cap applies to the gold held and not
    // to the line: 1000 + 16777215 is cut to 10000000, while the text still shows 16777215. A
    // source of 200 asks for the pack here, whereas an item gain from 200 asks for nothing.
    const Case cases[] = {
        {"one piece", 11, 0, 1, false, false, true, 1001, {"system: Given:  1 gold piece"}},
        {"no piece", 11, 0, 0, false, false, true, 1000, {"system: Given:  0 gold piece"}},
        {"two pieces", 14, 0, 2, false, false, true, 1002, {"system: Reward:  2 gold pieces"}},
        {"the high and low words", 12, 0, 70000, false, false, true, 71000, {"system: Stolen:  70000 gold pieces"}},
        {"capped at ten million", 14, 0, 16777215, false, false, true, 10000000,
         {"system: Reward:  16777215 gold pieces"}},
        {"withdrawn with the bank open", 10, 0, 5, true, false, true, 1005,
         {kAskBank, "system: Withdrawn:  5 gold pieces"}},
        {"taken with the container open", 7, 9, 5, false, true, true, 1005,
         {kAskContainer, "system: Taken:  5 gold pieces"}},
        {"reason 4 shows no line", 4, 9, 5, false, false, true, 1005, {}},
        {"a source of 200 only asks for the pack", 11, 200, 5, false, false, true, 1000, {kAskPack}},
        {"a checksum that differs", 11, 0, 5, false, false, false, 1005, {"system: Given:  5 gold pieces", kAskPack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCalls().clear();
        nw_ResetActionTimers();
        SetGold(1000);
        GetWindowFamily(kBankAccountWindow).setOpen(c.bankOpen);
        GetWindowFamily(kPickupInventoryWindow).setOpen(c.pickupOpen);
        // Both words have to be set, as a changed amount may carry into the first one.
        const GoldWords after = EncodeGold(c.held);
        const uint32_t checksum =
            PackAfter([&](ItemSlotList& pack) { pack[0] = ItemSlot{after.first, after.second, 0}; }) + (c.agrees ? 0 : 1);
        ASSERT_TRUE(Dispatch(GoldGained(c.reason, c.source, c.amount, checksum)));
        EXPECT_EQ(Gold(), c.held);
        EXPECT_EQ(RecordedCalls(), c.calls);
    }
}

TEST_F(ItemLists, GoldGainedNamesAKnownGiver) {
    NameOnScreen(9, "Mira");
    GetWindowFamily(kPickupInventoryWindow).setOpen(true);
    // The pack starts without gold, and an amount below 256 fits in the count word, so setting the
    // count to 3 is enough to describe the pack afterwards.
    ASSERT_TRUE(Dispatch(GoldGained(7, 9, 3, PackAfter([](ItemSlotList& pack) { pack[0].count = 3; }))));
    // A named source does not ask for the container.
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"system: Taken from Mira:  3 gold pieces"});
}

TEST_F(ItemLists, ItemLost) {
    struct Case {
        const char* name;
        uint8_t reason, slot;
        uint16_t count;
        bool bankOpen, pickupOpen;
        // For the refused slots this is the untouched row, so the checksum agrees and the pack
        // request can only come from the slot check.
        ItemSlot after;  // pack slot 5, which holds 10 loaves before
        std::vector<std::string> calls;
    };
    const std::string bread3 = ItemName(kBread, 3);
    // The count sent is not always what is taken: destroyed removes a single loaf, 10 to 9, though
    // the message says 3. Slot 39 is the first one past the last row, and 255 is the largest a
    // byte can hold.
    const Case cases[] = {
        {"given, receiver unnamed", 1, 5, 3, false, false, {kBread, 7, 1}, {"system: Given:  " + bread3}},
        {"dropped with the container open", 2, 5, 3, false, true, {kBread, 7, 1},
         {"system: Dropped:  " + bread3, kAskContainer}},
        {"dropped with it closed", 2, 5, 3, false, false, {kBread, 7, 1}, {"system: Dropped:  " + bread3}},
        {"bought", 3, 5, 3, false, false, {kBread, 7, 1}, {"system: Bought:  " + bread3}},
        // An emptied row keeps its list position until the next renumbering.
        {"sold", 7, 5, 10, false, false, {0, 0, 1}, {"system: Sold:  " + ItemName(kBread, 10)}},
        {"deposited with the bank open", 9, 5, 3, true, false, {kBread, 7, 1},
         {"system: Deposited:  " + bread3, kAskBank}},
        {"paid shows no line for items", 8, 5, 3, false, false, {kBread, 7, 1}, {}},
        {"destroyed", 13, 5, 3, false, false, {kBread, 9, 1},
         {"system: Your " + ItemName(kBread, kNameLowerCase) + " has been destroyed."}},
        {"slot 39 is beyond the pack", 2, 39, 3, false, false, {kBread, 10, 1}, {kAskPack}},
        {"slot 0 holds gold", 2, 0, 3, false, false, {kBread, 10, 1}, {kAskPack}},
        {"slot 255", 2, 255, 3, false, false, {kBread, 10, 1}, {kAskPack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCalls().clear();
        nw_ResetActionTimers();
        PlayerInventory().fill(ItemSlot{});
        // Gold in row 0 makes a loss wrongly applied to slot 0 show up in the Gold check below.
        SetGold(50);
        PlayerInventory()[5] = ItemSlot{kBread, 10, 1};
        GetWindowFamily(kBankAccountWindow).setOpen(c.bankOpen);
        GetWindowFamily(kPickupInventoryWindow).setOpen(c.pickupOpen);
        const uint32_t checksum = PackAfter([&](ItemSlotList& pack) { pack[5] = c.after; });
        ASSERT_TRUE(Dispatch(ItemLostMessage(c.reason, c.slot, c.count, 0, checksum)));
        EXPECT_EQ(PlayerInventory()[5].itemId, c.after.itemId);
        EXPECT_EQ(PlayerInventory()[5].count, c.after.count);
        EXPECT_EQ(Gold(), 50u);
        EXPECT_EQ(RecordedCalls(), c.calls);
    }
}

// A worn row the server empties is worn no more, whatever its count read (a
// worn-out katana's 0 too), so the next item gained into it is not worn.
TEST_F(ItemLists, AWornRowEmptiedByALossOrARefreshIsWornNoMore) {
    struct Case {
        const char* what;
        // A function and not a ready message, because PackAfter reads the pack when called. Built
        // along with the table, the checksum would describe the pack before the loop has set it
        // up.
        std::function<NetworkMessage()> empty;
        std::vector<std::string> calls;
    };
    // The loss is followed by a request of type 19 whose first body byte, 2, is the equipment slot
    // filled below. The refresh clears the worn mark without sending anything.
    const Case cases[] = {
        {"a loss of the worn-out katana",
         [] { return ItemLostMessage(2, 5, 1, 0, PackAfter([](ItemSlotList& p) { p[5] = {}; })); },
         {"system: Dropped:  " + ItemName(kKatana, 1), "sent 19 0200"}},
        {"a refresh without it",
         [] {
             Body body(MsgInventoryRefresh);
             return NetworkMessage(body.U16Array({0}).U16Array({50}).Bytes({0}).U32(PackAfter([](ItemSlotList& p) {
                 p.fill(ItemSlot{});
                 WriteGoldSlot(p[0], 50);
             })));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInventory().fill(ItemSlot{});
        SetGold(50);
        // The count of 0 matters: a handler that judged by the count whether the row still held
        // something would take it for empty already and could leave the worn mark behind.
        PlayerInventory()[5] = ItemSlot{kKatana, 0, 0};
        // Equipment slots hold pack row numbers, so this wears the katana in row 5. Such a number
        // outlives the item unless it is cleared along with the row.
        EquipmentSlots()[2] = 5;
        RecordedCalls().clear();
        nw_ResetActionTimers();
        ASSERT_TRUE(Dispatch(c.empty()));
        EXPECT_EQ(PlayerInventory()[5].itemId, 0);
        EXPECT_FALSE(IsRowEquipped(5));
        EXPECT_EQ(RecordedCalls(), c.calls);
        // A new katana in the same row shows a stale mark that an empty row might hide. Reason 4
        // keeps this gain out of the text log.
        ASSERT_TRUE(Dispatch(Gained(4, 0, kKatana, 90, 5, 1, PackAfter([](ItemSlotList& p) { p[5] = {kKatana, 90, 1}; }))));
        EXPECT_FALSE(IsRowEquipped(5));
    }
}

TEST_F(ItemLists, GoldLost) {
    struct Case {
        const char* name;
        uint8_t reason;
        uint32_t amount;
        bool pickupOpen;
        uint32_t held;  // after, from 1000
        std::vector<std::string> calls;
    };
    // Losses stop at zero, and the line still names the amount sent. The largest u32 checks that
    // the subtraction does not wrap: 1000 - 4294967295 in 32 bits would leave 1001 pieces. The
    // checksum sent is that of the emptied gold row, so the clamped result counts as agreeing and
    // nothing is asked.
    const Case cases[] = {
        {"paid one", 8, 1, false, 999, {"system: Paid:  1 gold piece"}},
        {"paid two", 8, 2, false, 998, {"system: Paid:  2 gold pieces"}},
        {"fined", 15, 100, false, 900, {"system: Fined:  100 gold pieces"}},
        {"dropped with the container open", 2, 5, true, 995, {"system: Dropped:  5 gold pieces", kAskContainer}},
        {"bought shows no line for gold", 3, 5, false, 995, {}},
        {"more than is held leaves none", 8, 5000, false, 0, {"system: Paid:  5000 gold pieces"}},
        {"all four thousand million of it", 8, 4294967295u, false, 0, {"system: Paid:  4294967295 gold pieces"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCalls().clear();
        nw_ResetActionTimers();
        SetGold(1000);
        GetWindowFamily(kPickupInventoryWindow).setOpen(c.pickupOpen);
        const GoldWords after = EncodeGold(c.held);
        const uint32_t checksum =
            PackAfter([&](ItemSlotList& pack) { pack[0] = ItemSlot{after.first, after.second, 0}; });
        ASSERT_TRUE(Dispatch(GoldLost(c.reason, c.amount, 0, checksum)));
        EXPECT_EQ(Gold(), c.held);
        EXPECT_EQ(RecordedCalls(), c.calls);
    }
}

TEST_F(ItemLists, LossesNameAKnownReceiver) {
    NameOnScreen(9, "Mira");
    SetGold(100);
    PlayerInventory()[2] = ItemSlot{kBread, 4, 1};
    // All four loaves go, and the expected row keeps its list position 1 with no id and no count.
    ASSERT_TRUE(
        Dispatch(ItemLostMessage(1, 2, 4, 9, PackAfter([](ItemSlotList& pack) { pack[2] = ItemSlot{0, 0, 1}; }))));
    // Its checksum is computed after the first loss was handled, so it already includes the
    // emptied bread row. 100 - 40 = 60 again fits in the count word.
    ASSERT_TRUE(Dispatch(GoldLost(1, 40, 9, PackAfter([](ItemSlotList& pack) { pack[0].count = 60; }))));
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"system: Given to Mira:  " + ItemName(kBread, 4),
                                                         "system: Given to Mira:  40 gold pieces"}));
}

TEST_F(ItemLists, TheContainerComesWholeAndAsksForNothing) {
    // Old contents in all rows show whether the message replaces the whole list or just writes
    // into it.
    PickupContents().slots.fill(ItemSlot{kBread, 1, 1});
    ItemSlotList sent{};
    // The same id 6000 is kept here and emptied in row 7, because row 0 is gold and its id is part
    // of an amount. The position 9 sent with it is dropped.
    sent[0] = ItemSlot{6000, 5, 9};   // gold: never filtered, no position
    sent[1] = ItemSlot{kBread, 2, 3};
    sent[7] = ItemSlot{6000, 1, 4};   // an unlisted id: emptied
    sent[8] = ItemSlot{60000, 1, 5};  // beyond the item table: a mark of the container, kept
    sent[9] = ItemSlot{0, 0, 6};      // an empty row has no position
    // Rows 10 to 12 and row 8 test the edges of the filter: 5500 stays, 5501 and 59999 are
    // emptied, and 60000 stays.
    sent[10] = ItemSlot{5500, 1, 7};
    sent[11] = ItemSlot{5501, 1, 8};
    sent[12] = ItemSlot{59999, 1, 9};
    sent[13] = ItemSlot{65535, 2, 10};
    Body body(MsgPickupContents);
    body.Text("Chest").Bool(true);
    ASSERT_TRUE(Dispatch(body.Slots(sent)));
    const PickupContentsRecord& pickup = PickupContents();
    EXPECT_EQ(pickup.title, "Chest");
    EXPECT_TRUE(pickup.arrangeable);
    // Rows 7, 11 and 12 are left out, so they must be blank in all three fields, list position
    // included.
    ItemSlotList expected{};
    expected[0] = ItemSlot{6000, 5, 0};
    expected[1] = ItemSlot{kBread, 2, 3};
    expected[8] = ItemSlot{60000, 1, 5};
    expected[10] = ItemSlot{5500, 1, 7};
    expected[13] = ItemSlot{65535, 2, 10};
    EXPECT_EQ(InventoryChecksum(pickup.slots), InventoryChecksum(expected));
    EXPECT_TRUE(RecordedCalls().empty());
}

TEST_F(ItemLists, TheBankComesWholeAndItsChecksumIsThatOfTheListAsSent) {
    // Row 7 is the one that will be emptied on arrival, which makes the stored list differ from
    // the sent one. The checksum must therefore be worked out before that, or a correct bank would
    // be asked for again each time it came.
    ItemSlotList sent{};
    sent[0] = ItemSlot{2, 100, 0};
    sent[3] = ItemSlot{kKatana, 90, 1};
    sent[7] = ItemSlot{6000, 1, 2};
    sent[8] = ItemSlot{60000, 1, 3};  // an id without an item record: kept as sent
    struct Case {
        const char* name;
        uint32_t checksum;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // Row 7 is emptied here; asking again would only bring it back.
        {"the server's list", InventoryChecksum(sent), {}},
        {"another list", InventoryChecksum(sent) + 1, {kAskBank}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCalls().clear();
        // Without this, the request in the second case would depend on what was sent before it.
        nw_ResetActionTimers();
        Body body(MsgBankContents);
        ASSERT_TRUE(Dispatch(body.Slots(sent).U32(c.checksum)));
        EXPECT_EQ(BankContents()[0].itemId, 2);
        EXPECT_EQ(BankContents()[3].itemId, kKatana);
        EXPECT_EQ(BankContents()[7].itemId, 0);
        EXPECT_EQ(BankContents()[7].listPosition, 0);
        EXPECT_EQ(BankContents()[8].itemId, 60000);
        EXPECT_EQ(BankContents()[8].listPosition, 3);
        EXPECT_EQ(RecordedCalls(), c.calls);
    }
}

TEST_F(ItemLists, MessagesShortOfTheirFieldsChangeNothing) {
    PlayerInventory()[5] = ItemSlot{kBread, 10, 1};
    SetGold(100);
    BankContents()[1] = ItemSlot{kBread, 1, 1};
    PickupContents().title = "Corpse";
    const uint32_t before = InventoryChecksum(PlayerInventory());
    // An empty list, so a message applied by mistake would wipe the bread from bank row 1, and the
    // container's title would turn from Corpse to Chest.
    ItemSlotList full{};
    Body pickup(MsgPickupContents);
    pickup.Text("Chest").Bool(true);
    Body bank(MsgBankContents);
    // Each message whole, then without its first byte: every later field is
    // taken before the first one fails.
    const std::vector<std::pair<const char*, NetworkMessage>> messages = {
        {"nw_HandleInventoryRefresh", Body(MsgInventoryRefresh).U16Array({1}).U16Array({1}).Bytes({1}).U32(0)},
        {"nw_HandleItemGained", Gained(3, 0, kBread, 1, 5, 1, 0)},
        {"nw_HandleGoldGained", GoldGained(11, 0, 5, 0)},
        {"nw_HandleItemLost", ItemLostMessage(2, 5, 1, 0, 0)},
        {"nw_HandleGoldLost", GoldLost(8, 5, 0, 0)},
        {"nw_HandlePickupContents", pickup.Slots(full).message()},
        {"nw_HandleBankContents", bank.Slots(full).U32(0).message()},
    };
    for (const auto& [handler, message] : messages) {
        SCOPED_TRACE(handler);
        NetworkMessage shortOfOne = message;
        // Removing the first byte shifts all fields by one, so the early ones still read, with
        // wrong values, and the last one runs out of data. A handler that stored fields while
        // reading would have changed something by then; it has to read them all first.
        shortOfOne.body.erase(shortOfOne.body.begin());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Dispatch(shortOfOne));
        const std::string log = testing::internal::GetCapturedStderr();
        // Searching backwards from position 0 can match at the very start alone, so this tests for
        // a prefix and leaves the exception's own text open.
        EXPECT_EQ(log.rfind(std::string("[") + handler + "] Exception: ", 0), 0u) << log;
        EXPECT_EQ(InventoryChecksum(PlayerInventory()), before);
        EXPECT_EQ(BankContents()[1].itemId, kBread);
        EXPECT_EQ(PickupContents().title, "Corpse");
        // An unreadable message leads to no request for a fresh copy, unlike one that was read but
        // whose checksum differs.
        EXPECT_TRUE(RecordedCalls().empty());
    }
}
