// The reorder drag of the three list windows (pack, bank account, pickup)
// when its release does not come the usual way: swallowed by the quit
// dialog, or never seen because the window was closed meanwhile. Either way
// the drag ends, and a later click drops no row anywhere. And when the list
// changes under the drag, as a refresh from the server changes it: the drop
// moves the slot grabbed only while it still holds the item grabbed.
#include <array>

#include "item_windows_fixture.h"
#include "state/item_list_rules.h"
#include "ui/screen/quit_dialog.h"
#include "ui/window_frame.h"
#include "ui/windows/bank_account_window.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/pickup_inventory_window.h"

namespace {
// Each window at (100, 40): view row i has its top at 96 + 13 i; row 0 is
// the gold, rows 1 to 3 the items of slots 2, 4 and 7.
constexpr int kX = 100;
constexpr int kY = 40;
int RowY(int viewRow) { return 96 + 13 * viewRow + 6; }

struct ListWindow {
    const char* name;
    void (*setOpen)(bool);
    void (*setPosition)(float, float);
    void (*buildRows)();
    WindowContent (*content)();
    ItemSlotList& (*list)();
    const ReorderDrag& (*drag)();
    const char* moveToFirst;  // the request of slot 7 moved to the first place
};
const ListWindow kListWindows[] = {
    {"inventory", SetInventoryWindowOpen, SetInventoryWindowPosition, BuildInventoryRows, BuildInventoryContent,
     PlayerInventory, GetInventoryReorderDrag, "movePack(7,1)"},
    {"bank", SetBankAccountWindowOpen, SetBankAccountWindowPosition, BuildBankRows, BuildBankContent, BankContents,
     GetBankReorderDrag, "moveBank(7,1)"},
    {"pickup", SetPickupInventoryWindowOpen, SetPickupInventoryWindowPosition, BuildPickupRows, BuildPickupContent,
     []() -> ItemSlotList& { return PickupContents().slots; }, GetPickupReorderDrag, "moveContainer(7,1)"},
};

// The top of the view row the light blue veil of a drag lies on, -1 when
// none is drawn; and whether a target row is tinted (red or green).
const sf::Color kVeil(173, 216, 230, 80);
float VeilTop(const WindowContent& content) {
    for (const ContentRect& rect : RectsOf(content))
        if (rect.colour == kVeil) return rect.y;
    return -1;
}
// Each slot's item, count and list position, to compare two lists.
std::vector<std::array<int, 3>> SlotWords(const ItemSlotList& list) {
    std::vector<std::array<int, 3>> words;
    for (const ItemSlot& slot : list) words.push_back({slot.itemId, slot.count, slot.listPosition});
    return words;
}
bool TargetTinted(const WindowContent& content) {
    for (const ContentRect& rect : RectsOf(content))
        if (rect.colour == sf::Color(235, 85, 95, 85) || rect.colour == sf::Color(120, 190, 120, 85)) return true;
    return false;
}

void FillList(ItemSlotList& list) {
    const GoldWords gold = EncodeGold(5);
    list[0] = {gold.first, gold.second, 0};
    list[2] = {256, 5, 1};   // 5 Loaves of Bread
    list[4] = {258, 20, 2};  // 20 Logs
    list[7] = {282, 3, 3};   // 3 Lesser Heal Potions
}

class ItemListDragTest : public ItemWindowTest {
protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        if (IsSkipped()) return;
        FillList(PlayerInventory());
        FillList(BankContents());
        FillList(PickupContents().slots);
        PickupContents().arrangeable = true;
    }
    void OpenOnly(const ListWindow& window) {
        for (const ListWindow& other : kListWindows) other.setOpen(false);
        window.setOpen(true);
        window.setPosition(kX, kY);
        window.buildRows();
    }
    // Shift held, the last item row dragged above the middle of the first.
    void DragLastRowToTheTop(const ListWindow& window) {
        NextCase(kKeyLShift);
        Press(200, RowY(3));
        ASSERT_TRUE(window.drag().active);
        Move(200, RowY(1) - 4);
        ASSERT_EQ(window.drag().dropIndex, 1);
    }
};
}  // namespace

TEST_F(ItemListDragTest, AReleaseTheQuitDialogSwallowsEndsTheDragWithoutMovingTheRow) {
    for (const ListWindow& window : kListWindows) {
        SCOPED_TRACE(window.name);
        OpenOnly(window);
        DragLastRowToTheTop(window);
        OpenQuitDialog();  // the window is asked to close meanwhile
        Release(200, RowY(1) - 4);
        EXPECT_FALSE(window.drag().active);
        EXPECT_EQ(GetDraggedWindow(), -1);
        EXPECT_TRUE(Sent().empty());

        // "Cancel": the next click on the window, on no row, moves nothing.
        ResetQuitDialog();
        NextCase();
        Click(200, 400);
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(ItemListDragTest, ClosingTheWindowDuringADragEndsIt) {
    for (const ListWindow& window : kListWindows) {
        SCOPED_TRACE(window.name);
        OpenOnly(window);
        DragLastRowToTheTop(window);
        window.setOpen(false);  // the hotkey, the menu or walking away
        EXPECT_FALSE(window.drag().active);
        EXPECT_EQ(GetDraggedWindow(), -1);
        Release(200, RowY(1) - 4);  // seen by no window

        window.setOpen(true);
        window.buildRows();
        NextCase();
        Click(200, 400);
        EXPECT_FALSE(window.drag().active);
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(ItemListDragTest, TheDropMovesTheGrabbedSlotOnlyWhileItStillHoldsTheItemGrabbed) {
    // The potions of slot 7 (view row 3) grabbed and held above the first
    // row; then the list changes, the rows are built again as the next
    // drawing builds them, and the button is let go there.
    struct Case {
        const char* what;
        void (*change)(ItemSlotList& list);
        bool moved;     // the drop moves slot 7 to the first place
        float veilTop;  // where the grabbed row is veiled before the drop, -1 nowhere
    } cases[] = {
        {"the potions' slot now holds the bread, the potions slot 2",
         [](ItemSlotList& list) {
             list[7] = {256, 5, 3};
             list[2] = {282, 3, 1};
         },
         false, -1},
        {"the potions' slot emptied, the potions in slot 9",
         [](ItemSlotList& list) {
             list[7] = {};
             list[9] = {282, 3, 3};
         },
         false, -1},
        {"a potion drunk: the slot still holds the potions", [](ItemSlotList& list) { list[7].count = 2; }, true,
         float(96 + 13 * 3)},
        {"ore gained in slot 9, below the potions", [](ItemSlotList& list) { list[9] = {259, 12, 4}; }, true,
         float(96 + 13 * 3)},
        {"ore gained in slot 1, above every row", [](ItemSlotList& list) { list[1] = {259, 12, 0}; }, true,
         float(96 + 13 * 4)},
    };
    for (const ListWindow& window : kListWindows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(window.name) + ": " + c.what);
            FillList(window.list());
            window.list()[1] = {};
            window.list()[9] = {};
            OpenOnly(window);
            DragLastRowToTheTop(window);
            c.change(window.list());
            const ItemSlotList changed = window.list();
            window.buildRows();
            const WindowContent drawn = window.content();
            EXPECT_EQ(VeilTop(drawn), c.veilTop);
            EXPECT_EQ(TargetTinted(drawn), c.moved);
            Release(200, RowY(1) - 4);
            EXPECT_FALSE(window.drag().active);
            EXPECT_EQ(GetDraggedWindow(), -1);
            EXPECT_EQ(Sent(), c.moved ? std::vector<std::string>{window.moveToFirst} : std::vector<std::string>{});
            if (!c.moved) {
                EXPECT_EQ(SlotWords(window.list()), SlotWords(changed)) << "the list's positions were rewritten";
            }
        }
    }
}
