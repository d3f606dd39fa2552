// The bank account and pickup windows: their rows from the bank and the
// container, the withdraw, transfer and take clicks, and the reorder drag.
#include "data/item_names.h"
#include "item_windows_fixture.h"
#include "net/message_type.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "support/handler_test_fixture.h"
#include "ui/windows/bank_account_window.h"
#include "ui/windows/pickup_inventory_window.h"

namespace {
// Both windows at (100, 40): view row i has its top at 96 + 13 i.
constexpr int kX = 100;
constexpr int kY = 40;
// A y inside the row, 6 below its top, for aiming the pointer: view row 2 spans 122 to 135 and
// gives 128.
int RowY(int viewRow) { return 96 + 13 * viewRow + 6; }
float RowTop(int viewRow) { return float(96 + 13 * viewRow); }
// The held withdraw (22) or transfer (23) button, or the held take button (21).
bool BankRowDrawnHeld(int viewRow) { return IsRowDrawnHeld(BuildBankContent(), RowTop(viewRow), {22, 23}); }
// Builds the content anew at each call, so the answer reflects the rows and the press as they are
// at that moment, also after a row has changed under a held button.
bool PickupRowDrawnHeld(int viewRow) { return IsRowDrawnHeld(BuildPickupContent(), RowTop(viewRow), {21}); }

// Gold fills the slot's first two fields with the two words of EncodeGold, so the count field
// alone is not the amount. The list position is 0, ahead of the items, whose positions start at 1.
void PutGold(ItemSlot& slot, uint32_t amount) {
    const GoldWords gold = EncodeGold(amount);
    slot = {gold.first, gold.second, 0};
}

// Reads the rows as last built; after changing the contents, call BuildBankRows first or the old
// texts come back.
std::vector<std::string> BankTexts() {
    std::vector<std::string> texts;
    for (const BankViewRow& row : GetBankRows()) texts.push_back(row.text);
    return texts;
}
std::vector<std::string> PickupTexts() {
    std::vector<std::string> texts;
    for (const PickupViewRow& row : GetPickupRows()) texts.push_back(row.text);
    return texts;
}

class BankWindowTest : public ItemWindowTest {
protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the rest
        // of the setup would still run.
        if (IsSkipped()) return;
        ItemSlotList& bank = BankContents();
        PutGold(bank[0], 1);
        // The third field is the list position, and the rows follow it instead of the slot number:
        // view row 0 is the gold, 1 the katana from slot 5, 2 the bread from slot 3, 3 the logs
        // from slot 6. The row numbers in the bank tests rely on this.
        bank[3] = {256, 5, 2};  // 5 Loaves of Bread
        bank[5] = {1, 100, 1};  // Katana
        bank[6] = {258, 20, 3};  // 20 Logs
        SetBankAccountWindowOpen(true);
        SetBankAccountWindowPosition(kX, kY);
        BuildBankRows();
    }
};

class PickupWindowTest : public ItemWindowTest {
protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        if (IsSkipped()) return;
        PickupContentsRecord& pickup = PickupContents();
        PutGold(pickup.slots[0], 40);
        pickup.slots[2] = {256, 5, 2};
        // Position 1 puts the logs of slot 4 above the bread of slot 2 while the container is
        // arrangeable; a pile, ordered by slot, shows them the other way round.
        pickup.slots[4] = {258, 20, 1};
        pickup.arrangeable = true;
        SetPickupInventoryWindowOpen(true);
        SetPickupInventoryWindowPosition(kX, kY);
        BuildPickupRows();
    }
};
}  // namespace

TEST_F(BankWindowTest, OneGoldPieceComesFirstThenTheItemsInListOrder) {
    EXPECT_EQ(BankTexts(), (std::vector<std::string>{"1 Gold Piece", "Katana (+8)", "5 Loaves of Bread", "20 Logs"}));
    // The gold row is not counted: four rows are shown, three of them items.
    EXPECT_EQ(CountBankItemRows(), 3);
    PutGold(BankContents()[0], 0);  // an empty account has no gold row
    BuildBankRows();
    EXPECT_EQ(BankTexts().front(), "Katana (+8)");
    PutGold(BankContents()[0], 2);
    BuildBankRows();
    EXPECT_EQ(BankTexts().front(), "2 Gold Pieces");
    // The contents are still in place here; the rows vanish only because the world state counts as
    // not received.
    SetWorldStateReceived(false);
    BuildBankRows();
    EXPECT_TRUE(GetBankRows().empty());
}

TEST_F(BankWindowTest, TheWithdrawAndTransferButtonsStartTheirRequests) {
    // Pointer x 110 lies on the withdraw button, 124 on the transfer button and 200 on the text.
    // The requests name the slot and the amount, not the view row: the bread in row 2 gives
    // withdraw(3,5).
    const ClickCase cases[] = {
        {"withdraw the gold", 110, 0, 110, 0, -1, {"withdraw(0,1)"}, kPromptNone},
        {"withdraw the whole bread stack", 110, 2, 110, 2, -1, {"withdraw(3,5)"}, kPromptNone},
        {"ask how many logs", 110, 3, 110, 3, kKeyLAlt, {}, kPromptWithdraw},
        {"transfer the katana", 124, 1, 124, 1, -1, {}, kPromptNone, kBankTransferTargetMode},
        {"withdraw pressed, released on transfer", 110, 2, 124, 2, -1, {}, kPromptNone},
        {"the text is no button", 200, 2, 200, 2, -1, {}, kPromptNone},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunClickCase(c, RowY);
        // Whatever the outcome, the release must clear both pressed rows, including when it lands
        // on the other button and nothing is sent.
        EXPECT_EQ(GetBankPress().withdrawRow, -1);
        EXPECT_EQ(GetBankPress().transferRow, -1);
    }
}

TEST_F(BankWindowTest, AShiftDragReordersTheAccountAndTheGoldRowPressesItsButton) {
    Hold(kKeyLShift);
    Press(200, RowY(3));  // the logs, last
    ASSERT_TRUE(GetBankReorderDrag().active);
    Move(200, 100);  // above the first item row's middle
    // The drop index is a list position, so the top place among the items is 1, below the gold.
    EXPECT_EQ(GetBankReorderDrag().dropIndex, 1);
    const std::vector<ContentRect> rects = RectsOf(BuildBankContent());
    ASSERT_EQ(rects.size(), 4u);  // the target's red tint, the veil, the marker line and tick
    // Top 109 is view row 1 (96 + 13), the drop target; the next rectangle's 135 is row 3 (96 +
    // 39), the dragged logs.
    EXPECT_EQ(rects[0], (ContentRect{106, 109, 226, 13, sf::Color(235, 85, 95, 85)}));
    EXPECT_EQ(rects[1], (ContentRect{106, 135, 226, 13, sf::Color(173, 216, 230, 80)}));
    Release(200, 100);
    // Slot 6 goes to list position 1. The rows built next already show the new order with no
    // answer from a server, so the bank's own copy is reordered at the release.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"moveBank(6,1)"}));
    BuildBankRows();
    EXPECT_EQ(BankTexts(), (std::vector<std::string>{"1 Gold Piece", "20 Logs", "Katana (+8)", "5 Loaves of Bread"}));
    NetworkMessage move = recorder_.Messages()[0];
    // The message starts with a checksum, which must match the account as it stands after the
    // local move.
    EXPECT_EQ(move.PopU32(), InventoryChecksum(BankContents()));

    recorder_.Clear();
    recorder_.AdvanceClock(1000);
    // Shift is still held from above, yet the gold row cannot be dragged, so the press goes to its
    // withdraw button.
    Press(110, RowY(0));
    EXPECT_FALSE(GetBankReorderDrag().active);
    EXPECT_EQ(GetBankPress().withdrawRow, 0);
    Release(110, RowY(0));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"withdraw(0,1)"}));
}

TEST_F(BankWindowTest, TheCloseButtonEndsADrag) {
    Hold(kKeyLShift);
    Press(200, RowY(1));
    ASSERT_TRUE(GetBankReorderDrag().active);
    // The close button is pressed with no release in between, so the drag is still active when the
    // window closes.
    Press(kX + 8, kY + 7);
    EXPECT_FALSE(IsBankAccountWindowOpen());
    EXPECT_FALSE(GetBankReorderDrag().active);
    // Reopened so that the late release reaches an open window; a drag that had survived the
    // closing would send its move now.
    SetBankAccountWindowOpen(true);
    Release(200, RowY(3));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PickupWindowTest, TheRowsOfACorpseAChestAndAPileOnTheGround) {
    EXPECT_EQ(PickupTexts(), (std::vector<std::string>{"40 Gold Pieces", "20 Logs", "5 Loaves of Bread"}));

    PickupContents().arrangeable = false;  // a pile lists its items by slot
    PickupContents().title = "Gaper";
    PutGold(PickupContents().slots[0], 1);
    BuildPickupRows();
    EXPECT_EQ(PickupTexts(),
              (std::vector<std::string>{"The corpse of Gaper", "1 Gold Piece", "5 Loaves of Bread", "20 Logs"}));
    const PickupViewRow& title = GetPickupRows()[0];
    EXPECT_TRUE(title.isTitle);
    EXPECT_FALSE(title.takeable);
    // An empty rectangle leaves the title without a take button to hit.
    EXPECT_EQ(title.takeRect.width, 0);
    const WindowContent content = BuildPickupContent();
    const std::vector<ContentText> texts = TextsOf(content);
    const ContentText* heading = FindText(texts, "The corpse of Gaper");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->anchor, TextAnchor::Centre);
    EXPECT_FLOAT_EQ(heading->x, kX + 119);
    EXPECT_EQ(FindText(texts, "1 Gold Piece")->x, kX + 20);
    // A button on every row but the title.
    EXPECT_EQ(PicturesOf(content).size(), 2u + 3u);

    // In slot 1 the item 60000 is a marker and not an item: it becomes a message row after the
    // items, and its slot of -1 keeps it from naming anything to take.
    PickupContents().slots[1] = {60000, 0, 0};  // a locked chest
    PutGold(PickupContents().slots[0], 0);
    BuildPickupRows();
    EXPECT_EQ(PickupTexts(),
              (std::vector<std::string>{"The corpse of Gaper", "5 Loaves of Bread", "20 Logs", "Can't Open. Locked."}));
    EXPECT_EQ(GetPickupRows().back().slot, -1);

    PickupContents().slots[1] = {60001, 0, 0};
    BuildPickupRows();
    EXPECT_EQ(PickupTexts().back(), "Can't Take.");

    // The same marker that only added a line in slot 1 hides everything in slot 0, even though the
    // title, bread and logs are still in the record.
    PickupContents().slots[0] = {60001, 0, 0};  // nothing to be seen at all
    BuildPickupRows();
    EXPECT_TRUE(GetPickupRows().empty());
}

namespace {
// From the server's message to the window's rows.
using ContainerMessage = HandlerTest;
}  // namespace

TEST_F(ContainerMessage, AChestTheServerMarksLockedIsShownLocked) {
    constexpr uint16_t kBread = 256;
    ItemSlotList sent{};
    // The marker has to come through the message handler unchanged in slot 1, since the row
    // builder looks for it there.
    sent[1] = ItemSlot{60000, 0, 0};
    sent[2] = ItemSlot{kBread, 2, 1};
    ASSERT_TRUE(Dispatch(Body(MsgPickupContents).Text("").Bool(true).Slots(sent)));
    SetWorldStateReceived(true);
    BuildPickupRows();
    EXPECT_EQ(PickupTexts(), (std::vector<std::string>{ItemName(kBread, 2), "Can't Open. Locked."}));
}

TEST_F(PickupWindowTest, AClickAnywhereOnARowTakesIt) {
    const ClickCase cases[] = {
        {"the gold by its button", 110, 0, 110, 0, -1, {"take(0,40)"}, kPromptNone},
        {"the logs by their name", 200, 1, 200, 1, -1, {"take(4,20)"}, kPromptNone},
        {"ask how many logs", 200, 1, 200, 1, kKeyLAlt, {}, kPromptTake},
        {"pressed on one row, released on another", 200, 1, 200, 2, -1, {}, kPromptNone},
        {"released beside the row", 200, 1, 340, 1, -1, {}, kPromptNone},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the gold and logs before each case, so a take in one case cannot change the
        // rows or amounts the next one expects.
        PutGold(PickupContents().slots[0], 40);
        PickupContents().slots[4] = {258, 20, 1};
        BuildPickupRows();
        RunClickCase(c, RowY);
        EXPECT_EQ(GetPickupPressedRow(), -1);
    }
}

TEST_F(PickupWindowTest, AChestIsReorderedByTheServerAndAPileNotAtAll) {
    Hold(kKeyLShift);
    Press(200, RowY(2));  // the bread, second
    ASSERT_TRUE(GetPickupReorderDrag().active);
    Move(200, 100);
    Release(200, 100);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"moveContainer(2,1)"}));
    NetworkMessage move = recorder_.Messages()[0];
    EXPECT_EQ(move.PopU32(), InventoryChecksum(PickupContents().slots));
    // Unlike the bank, the container's copy is left alone at the release: the bread keeps position
    // 2 although the request asked for 1.
    EXPECT_EQ(PickupContents().slots[2].listPosition, 2);  // the server's answer reorders the copy

    recorder_.Clear();
    PickupContents().arrangeable = false;
    // Now ordered by slot, the bread moves to row 1 and the logs to row 2, so the press below
    // lands on the logs.
    BuildPickupRows();
    Press(200, RowY(2));
    EXPECT_FALSE(GetPickupReorderDrag().active);  // Shift on a pile presses the row
    EXPECT_EQ(GetPickupPressedRow(), 2);
    Release(200, RowY(0));
    EXPECT_TRUE(Sent().empty());

    // The list stops being a chest during the drag: the drag ends.
    PickupContents().arrangeable = true;
    Press(200, RowY(2));
    ASSERT_TRUE(GetPickupReorderDrag().active);
    PickupContents().arrangeable = false;
    // The move notices that the list can no longer be arranged and drops the drag, so the release
    // after it has nothing to send.
    Move(200, 100);
    EXPECT_FALSE(GetPickupReorderDrag().active);
    Release(200, 100);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BankWindowTest, AReleaseActsOnlyWhenItsRowStillShowsTheSlotAndItemPressed) {
    // A press remembers slot and item, and the release compares both with the row now under it.
    // With the katana gone, row 2 shows slot 6 instead of slot 3, so nothing is sent. A changed
    // count does not cancel, and the request carries the current amount: withdraw(3,4) after the
    // bread drops to 4.
    const ChangedRowCase cases[] = {
        {"the katana above the bread withdrawn: the logs moved under the button", 110, 2,
         [] { BankContents()[5] = {}; }, {}},
        {"the bread's slot now holds a katana", 110, 2, [] { BankContents()[3] = {1, 100, 2}; }, {}},
        {"the gold withdrawn: the katana moved onto the gold row", 110, 0, [] { PutGold(BankContents()[0], 0); }, {}},
        {"the transfer button's row moved up", 124, 2, [] { BankContents()[5] = {}; }, {}},
        {"the bread's count changed", 110, 2, [] { BankContents()[3].count = 4; }, {"withdraw(3,4)"}},
        {"the gold grew", 110, 0, [] { PutGold(BankContents()[0], 7); }, {"withdraw(0,7)"}},
        {"nothing changed: the transfer waits for its recipient", 124, 2, [] {}, {}, kBankTransferTargetMode},
    };
    // Taken once and put back before each case, since the changes overwrite or empty slots and
    // would otherwise pile up.
    const ItemSlotList bank = BankContents();
    for (const ChangedRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        BankContents() = bank;
        RunChangedRowCase(c, RowY, BuildBankRows, BankRowDrawnHeld);
        EXPECT_EQ(GetBankPress().withdrawRow, -1);
        EXPECT_EQ(GetBankPress().transferRow, -1);
    }
}

TEST_F(PickupWindowTest, AReleaseActsOnlyWhenItsRowStillShowsTheSlotAndItemPressed) {
    // Row 1 holds the logs of slot 4 at the press. Emptying the gold moves the bread there, while
    // a title pushes the gold down into it; in both cases the slot differs and the release takes
    // nothing.
    const ChangedRowCase cases[] = {
        {"the gold above the logs taken: the bread moved under the pointer", 200, 1,
         [] { PutGold(PickupContents().slots[0], 0); }, {}},
        {"a corpse's title above the rows", 200, 1, [] { PickupContents().title = "Gaper"; }, {}},
        {"the logs' slot now holds bread", 200, 1, [] { PickupContents().slots[4] = {256, 3, 1}; }, {}},
        {"the logs' count changed", 200, 1, [] { PickupContents().slots[4].count = 7; }, {"take(4,7)"}},
        {"the gold changed", 110, 0, [] { PutGold(PickupContents().slots[0], 12); }, {"take(0,12)"}},
    };
    // The whole record is kept, not just its slots, because one case sets the title and would
    // shift the rows of those after it.
    const PickupContentsRecord pickup = PickupContents();
    for (const ChangedRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        PickupContents() = pickup;
        RunChangedRowCase(c, RowY, BuildPickupRows, PickupRowDrawnHeld);
        EXPECT_EQ(GetPickupPressedRow(), -1);
    }
}
