// The inventory window: its rows from the pack, what it draws for them, what
// a click on each button starts, and the Shift-drag that reorders the pack.
#include "ui/windows/inventory_window.h"

#include <algorithm>

#include "actions/item_use.h"
#include "data/layout_rects.h"
#include "item_windows_fixture.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"

namespace {
// The window at (100, 40): view row i has its top at 96 + 13 i; the drop
// button lies at x 106, the give button at 120, the use button from 134.
constexpr int kX = 100;
constexpr int kY = 40;
constexpr int kDropX = 110;
constexpr int kGiveX = 124;
constexpr int kUseX = 200;
// The extra 6 puts the pointer near the middle of a row 13 high, so row 2, with its top at 122, is
// pressed at 128.
int RowY(int viewRow) { return 96 + 13 * viewRow + 6; }
// The drop (22) or the give button (23) of a row drawn held; the use icons
// further right have pictures of their own.
bool PackRowDrawnHeld(int viewRow) {
    return IsRowDrawnHeld(BuildInventoryContent(), float(96 + 13 * viewRow), {22, 23}, float(kX + 34));
}

// Slots and list positions differ on purpose: slots 4, 2 and 7 stand at positions 1, 2 and 3, so a
// test that mixed up a view row with a slot number would fail. View row 1 is the worn katana, 2
// the bread, 3 the potions.
class InventoryWindowTest : public ItemWindowTest {
protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it touches the records.
        if (IsSkipped()) return;
        ItemSlotList& pack = PlayerInventory();
        // The gold amount is split over the first two fields of slot 0, where the other slots keep
        // their item id and count.
        const GoldWords gold = EncodeGold(1234);
        pack[0] = {gold.first, gold.second, 0};
        pack[4] = {1, 100, 1};   // Katana, worn in the weapon hand
        pack[2] = {256, 5, 2};   // 5 Loaves of Bread
        pack[7] = {282, 3, 3};   // 3 Lesser Heal Potions
        // An equipment entry holds the pack slot of the worn item, here 4, not its item id.
        EquipmentSlots()[kWeaponHandSlot] = 4;
        SetInventoryWindowOpen(true);
        SetInventoryWindowPosition(kX, kY);
        // The rows are built from the pack on request. A test that changes the pack must build
        // them again before it reads them.
        BuildInventoryRows();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const InventoryViewRow& row : GetInventoryRows()) names.push_back(row.name);
        return names;
    }
};

// Matches the exact position, y before x, and gives null when no text lies there. The pointer
// points into content, which must therefore outlive it.
const ContentText* TextAt(const WindowContent& content, float y, float x) {
    for (const ContentItem& item : content.items)
        if (const auto* text = std::get_if<ContentText>(&item); text && text->y == y && text->x == x) return text;
    return nullptr;
}
// Takes x before y, the other way round from TextAt. Both are floats, so the compiler will not
// notice swapped arguments.
const ContentPicture* PictureAt(const WindowContent& content, float x, float y) {
    for (const ContentItem& item : content.items)
        if (const auto* p = std::get_if<ContentPicture>(&item); p && p->x == x && p->y == y) return p;
    return nullptr;
}
}  // namespace

TEST_F(InventoryWindowTest, TheGoldLineComesFirstThenTheItemsInListOrder) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"Gold Pieces:", "Katana (+8)", "5 Loaves of Bread",
                                                 "3 Lesser Heal Potions"}));
    const std::vector<InventoryViewRow>& rows = GetInventoryRows();
    EXPECT_EQ(rows[0].value, "1234");
    EXPECT_EQ(rows[0].slot, 0);
    // The gold row carries the marks of a row without a use button: not usable, icon -1 and a use
    // area of width 0.
    EXPECT_FALSE(rows[0].usable);
    EXPECT_EQ(rows[0].useIcon, -1);
    EXPECT_EQ(rows[0].useRect.width, 0);
    // Sorted by list position, not by slot, which would have given 2, 4, 7.
    EXPECT_EQ((std::vector<int32_t>{rows[1].slot, rows[2].slot, rows[3].slot}), (std::vector<int32_t>{4, 2, 7}));
    EXPECT_EQ(rows[2].useIcon, 19);  // food
    // The use area runs from the use button to 6 units before the right edge.
    EXPECT_FLOAT_EQ(rows[1].useRect.x, 134);
    // 134 + 198 = 332, which is 6 short of the right edge at 338.
    EXPECT_FLOAT_EQ(rows[1].useRect.width, 198);
    EXPECT_FLOAT_EQ(rows[3].rowRect.y, 135);

    // Positions may have gaps: 9 simply sorts after the potions' 3.
    PlayerInventory()[2].listPosition = 9;  // the bread moved last
    BuildInventoryRows();
    EXPECT_EQ(Names().back(), "5 Loaves of Bread");

    // Until the world state has arrived there are no rows at all, not even the gold line, although
    // the pack is still filled.
    SetWorldStateReceived(false);
    BuildInventoryRows();
    EXPECT_TRUE(GetInventoryRows().empty());
}

TEST_F(InventoryWindowTest, TheGoldLineShowsTheWholeAmountAndPotionsTheirStrain) {
    struct Case {
        uint32_t gold;
        uint8_t strain;
        const char* value;
        const char* potion;
    } cases[] = {
        {0, 0, "0", "3 Lesser Heal Potions"},
        {10000000, 1, "10000000", "3 Lesser Heal Potions (-)"},
        {5, 2, "5", "3 Lesser Heal Potions (--)"},
        {5, 3, "5", "3 Lesser Heal Potions (---)"},
        {5, 4, "5", "3 Lesser Heal Potions"},
    };
    // Strains 1 to 3 add one dash each to the name; 0 and 4 add nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const GoldWords gold = EncodeGold(c.gold);
        PlayerInventory()[0] = {gold.first, gold.second, 0};
        // Only the first strain is set, so the suffix on the heal potions can come from no other
        // entry.
        GetPlayerState().potionStrain = {c.strain, 0, 0};
        BuildInventoryRows();
        EXPECT_EQ(GetInventoryRows()[0].value, c.value);
        EXPECT_EQ(GetInventoryRows()[3].name, c.potion);
    }
    // The mana potions read the second strain, the detoxify potions the third.
    GetPlayerState().potionStrain = {0, 2, 3};
    // Takes over slot 7 at position 3, so it is view row 3; the potion put in slot 9 at position 4
    // becomes row 4. The heal strain is 0 here, so reading the wrong entry would show.
    PlayerInventory()[7] = {806, 1, 3};
    PlayerInventory()[9] = {363, 1, 4};
    BuildInventoryRows();
    EXPECT_EQ(GetInventoryRows()[3].name, "Greater Mana Potion (--)");
    // Compares just the last six characters, the space, two brackets and three dashes.
    EXPECT_EQ(GetInventoryRows()[4].name.substr(GetInventoryRows()[4].name.size() - 6), " (---)");
}

TEST_F(InventoryWindowTest, AWornItemIsRedAndItsUseButtonShowsTheAlternatePictureUntilHeld) {
    WindowContent content = BuildInventoryContent();
    // Row 1 has its top at 96 + 13 = 109, and names start 48 right of the window's edge, at 148.
    const ContentText* katana = TextAt(content, 109, 148);
    ASSERT_NE(katana, nullptr);
    EXPECT_EQ(katana->colour, sf::Color::Red);
    EXPECT_EQ(TextAt(content, 122, 148)->colour, sf::Color::Black);
    ASSERT_NE(PictureAt(content, 134, 109), nullptr);
    EXPECT_EQ(PictureAt(content, 134, 109)->source, ButtonStripRect(12));  // weapon icon 11, worn: 12
    EXPECT_EQ(PictureAt(content, 134, 122)->source, ButtonStripRect(19));  // the bread's
    EXPECT_EQ(PictureAt(content, 134, 96), nullptr);                      // the gold line has no use button
    // The amount is anchored by its right end at 332, where the use areas of the other rows end
    // too.
    const ContentText* value = TextAt(content, 96, 332);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, "1234");
    EXPECT_EQ(value->anchor, TextAnchor::Right);

    Press(kUseX, RowY(1));  // holding the worn row's use button swaps the picture
    // The content is a snapshot, so it is built again after each press to see the new pictures.
    content = BuildInventoryContent();
    EXPECT_EQ(PictureAt(content, 134, 109)->source, ButtonStripRect(11));
    Press(kDropX, RowY(2));  // a press of another button takes the place of the first
    content = BuildInventoryContent();
    EXPECT_EQ(PictureAt(content, 134, 109)->source, ButtonStripRect(12));
    EXPECT_EQ(PictureAt(content, 106, 122)->source, ButtonStripRect(22));  // the held drop button
    // The katana's own drop and give buttons keep their resting pictures: only the pressed row's
    // button is drawn held.
    EXPECT_EQ(PictureAt(content, 106, 109)->source, ButtonStripRect(4));
    EXPECT_EQ(PictureAt(content, 120, 109)->source, ButtonStripRect(13));
}

TEST_F(InventoryWindowTest, AGhostSeesGreyTextsAndNoRowReacts) {
    GetPlayerState().isGhost = true;
    const WindowContent content = BuildInventoryContent();
    // Grey replaces both the red of the worn katana and the black of the other rows.
    for (const ContentText& text : TextsOf(content)) EXPECT_EQ(text.colour, sf::Color(128, 128, 128, 255)) << text.text;
    Click(kDropX, RowY(2));
    // With Shift held, the same press would start a reorder drag for a living player.
    Hold(kKeyLShift);
    Press(kUseX, RowY(2));
    EXPECT_FALSE(GetInventoryReorderDrag().active);
    Release(kUseX, RowY(2));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(InventoryWindowTest, EachButtonStartsItsOwnRequestOnlyWhenReleasedOnItself) {
    // A plain drop takes one piece even from a stack of 5, while Alt asks for the amount first.
    // Give sends nothing yet: it switches to target mode to wait for a recipient. The press at 330
    // still counts as the use button because that area ends at 332.
    const ClickCase cases[] = {
        {"drop one bread", kDropX, 2, kDropX, 2, -1, {"giveItem(255,2,1)"}, kPromptNone},
        {"drop one gold", kDropX, 0, kDropX, 0, -1, {"giveGold(255,1)"}, kPromptNone},
        {"ask how much bread", kDropX, 2, kDropX, 2, kKeyLAlt, {}, kPromptDrop},
        {"give the bread", kGiveX, 2, kGiveX, 2, -1, {}, kPromptNone, kGiveTargetMode},
        {"take the worn katana off", kUseX, 1, kUseX, 1, -1, {"equip(1,0)"}, kPromptNone},
        {"far right on the row is its use button", 330, 1, 330, 1, -1, {"equip(1,0)"}, kPromptNone},
        {"drop pressed, released on give", kDropX, 2, kGiveX, 2, -1, {}, kPromptNone},
        {"drop pressed, released on the next row", kDropX, 2, kDropX, 3, -1, {}, kPromptNone},
        {"the gold line has no use button", kUseX, 0, kUseX, 0, -1, {}, kPromptNone},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Worn again before each case, so that no case depends on what an earlier one did to the
        // equipment.
        EquipmentSlots()[kWeaponHandSlot] = 4;
        RunClickCase(c, RowY);
        // -1 means no button is pressed. The release clears the press even when it lands elsewhere
        // and starts nothing.
        EXPECT_EQ(GetInventoryPress().dropRow, -1);
        EXPECT_EQ(GetInventoryPress().giveRow, -1);
        EXPECT_EQ(GetInventoryPress().useRow, -1);
    }
}

// The drop index counts gaps between rows, while the request names the final place; the two differ
// when a row moves down.
TEST_F(InventoryWindowTest, ShiftDraggingTheFirstRowBelowTheThirdMovesItLast) {
    Hold(kKeyLShift);
    Press(kUseX, RowY(1));
    ASSERT_TRUE(GetInventoryReorderDrag().active);
    EXPECT_EQ(GetInventoryReorderDrag().fromSlot, 4);
    EXPECT_EQ(GetInventoryReorderDrag().dropIndex, 1);
    // The press lies on the katana's use button, but with Shift it starts the drag and leaves the
    // button unpressed.
    EXPECT_EQ(GetInventoryPress().useRow, -1);

    // RowY(3) would be 141, just above the middle at 141.5, and would give the gap before the
    // potions instead of the one after them.
    Move(kUseX, 142);  // below the middle of the third item row (135 + 6.5)
    EXPECT_EQ(GetInventoryReorderDrag().dropIndex, 4);
    // The gap's line lies 1 above the top of row 4: 96 + 13 * 4 - 1 = 147.
    EXPECT_FLOAT_EQ(GetInventoryReorderDrag().markerY, 147);
    const std::vector<ContentRect> rects = RectsOf(BuildInventoryContent());
    ASSERT_EQ(rects.size(), 4u);  // the dragged row's veil, the target's tint, the marker line and tick
    EXPECT_EQ(rects[0], (ContentRect{106, 109, 226, 12, sf::Color(173, 216, 230, 80)}));
    EXPECT_EQ(rects[1], (ContentRect{106, 135, 226, 13, sf::Color(120, 190, 120, 85)}));

    Release(kUseX, 142);
    EXPECT_FALSE(GetInventoryReorderDrag().active);
    // Gap 4 becomes place 3, because taking the katana out of place 1 moves the rows below it up
    // by one.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"movePack(4,3)"}));
    // The release has already reordered the pack itself, so building the rows again is enough to
    // show the new order.
    BuildInventoryRows();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Gold Pieces:", "5 Loaves of Bread", "3 Lesser Heal Potions",
                                                 "Katana (+8)"}));
    ASSERT_EQ(recorder_.Messages().size(), 1u);
    NetworkMessage move = recorder_.Messages()[0];
    // The message begins with a checksum of the pack as it stands after the move, not before it.
    EXPECT_EQ(move.PopU32(), InventoryChecksum(PlayerInventory()));
}

TEST_F(InventoryWindowTest, ADropAboveTheFirstRowTintsNothingAndStillSendsPlaceOne) {
    Hold(kKeyLShift);
    Press(kUseX, RowY(1));
    // y 100 lies on the gold line, yet the drop index stays at 1: no item can go above the gold.
    Move(kUseX, 100);
    EXPECT_EQ(GetInventoryReorderDrag().dropIndex, 1);
    const std::vector<ContentRect> rects = RectsOf(BuildInventoryContent());
    ASSERT_EQ(rects.size(), 3u);  // no tint: the veil and the marker
    EXPECT_FLOAT_EQ(rects[1].y, 108);  // the top of the first item row, less 1
    Release(kUseX, 100);
    // The request goes out even though the katana already stands at place 1.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"movePack(4,1)"}));
}

TEST_F(InventoryWindowTest, AShiftPressOnTheGoldLinePressesItsButtonInstead) {
    Hold(kKeyLShift);
    Press(kDropX, RowY(0));
    EXPECT_FALSE(GetInventoryReorderDrag().active);
    EXPECT_EQ(GetInventoryPress().dropRow, 0);
    // Lets the action cooldown run out, as NextCase does for the table tests, so that it cannot
    // hold back the request.
    recorder_.AdvanceClock(1000);
    Release(kDropX, RowY(0));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"giveGold(255,1)"}));  // Shift asks nothing of the gold
}

TEST_F(InventoryWindowTest, ARowWithoutAnItemRecordShowsItsNumberAndIsNeverUsedOrStacked) {
    // Position 4 puts it on view row 4, with its top at 96 + 13 * 4 = 148.
    PlayerInventory()[9] = {7000, 3, 4};
    BuildInventoryRows();
    ASSERT_EQ(GetInventoryRows().size(), 5u);
    const InventoryViewRow& unknown = GetInventoryRows()[4];
    EXPECT_EQ(unknown.slot, 9);
    EXPECT_EQ(unknown.name, "7000 Unidentified item");
    EXPECT_FALSE(unknown.usable);
    EXPECT_EQ(unknown.useRect.width, 0);
    const WindowContent content = BuildInventoryContent();
    const ContentText* drawn = TextAt(content, 148, 148);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->text, "7000 Unidentified item");
    EXPECT_EQ(drawn->colour, sf::Color::Black);
    EXPECT_EQ(PictureAt(content, 134, 148), nullptr);  // no use button

    // Neither used nor put on; with Alt it is dropped whole, as a single
    // item with its count, never asked about as a stack.
    const ClickCase cases[] = {
        {"its row has no use area", kUseX, 4, kUseX, 4, -1, {}, kPromptNone},
        {"Alt drops it whole", kDropX, 4, kDropX, 4, kKeyLAlt, {"giveItem(255,9,3)"}, kPromptNone},
        {"Alt gives it whole", kGiveX, 4, kGiveX, 4, kKeyLAlt, {}, kPromptNone, kGiveTargetMode},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunClickCase(c, RowY);
    }
    // Left by the last case, the give with Alt: the whole count of 3 is kept for the recipient
    // although no question was asked. It must be read before NextCase resets the prompt.
    EXPECT_EQ(GetPendingPrompt().amount, 3);
    NextCase();
    // Takes the pack slot, 9, not the view row, 4.
    ClickInventoryRow(9);
    EXPECT_TRUE(Sent().empty());
    // No equipment entry may point to slot 9, so the item was not put on locally either.
    EXPECT_EQ(std::count(EquipmentSlots().begin(), EquipmentSlots().end(), 9), 0);
}

TEST_F(InventoryWindowTest, AReleaseActsOnlyWhenItsRowStillShowsTheSlotAndItemPressed) {
    // Clears the equipment entry together with the slot, so nothing worn points to an empty slot.
    // The rows below move up: view row 2 then shows the potions instead of the bread.
    const auto katanaLost = [] {
        PlayerInventory()[4] = {};
        EquipmentSlots()[kWeaponHandSlot] = 0;
    };
    // A press is tied to the slot and the item id. A changed count, a changed gold amount or a row
    // added below leaves the release valid; another item in the slot or another slot under the
    // pointer cancels it.
    const ChangedRowCase cases[] = {
        {"the katana above the bread lost: the potions moved under the drop button", kDropX, 2, katanaLost, {}},
        {"the bread's slot now holds potions", kDropX, 2, [] { PlayerInventory()[2] = {282, 3, 2}; }, {}},
        {"the give button's row moved up", kGiveX, 2, katanaLost, {}},
        {"the use button's row moved up", kUseX, 1, katanaLost, {}},
        {"the bread's count changed", kDropX, 2, [] { PlayerInventory()[2].count = 4; }, {"giveItem(255,2,1)"}},
        {"logs gained below the bread", kDropX, 2, [] { PlayerInventory()[9] = {258, 20, 9}; }, {"giveItem(255,2,1)"}},
        {"the gold changed", kDropX, 0, [] { WriteGoldSlot(PlayerInventory()[0], 99); }, {"giveGold(255,1)"}},
        {"nothing changed: the give waits for its recipient", kGiveX, 2, [] {}, {}, kGiveTargetMode},
    };
    // A copy, not a reference: the cases change the live pack, which is restored from it before
    // each one.
    const ItemSlotList pack = PlayerInventory();
    for (const ChangedRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInventory() = pack;
        EquipmentSlots()[kWeaponHandSlot] = 4;
        RunChangedRowCase(c, RowY, BuildInventoryRows, PackRowDrawnHeld);
        // A release that is refused still ends the press, so no later release can act on it.
        EXPECT_EQ(GetInventoryPress().dropRow, -1);
    }
}
