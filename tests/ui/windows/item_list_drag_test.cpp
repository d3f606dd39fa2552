// The reorder drag of the three list windows (pack, bank account, pickup)
// when its release does not come the usual way: swallowed by the quit
// dialog, or never seen because the window was closed meanwhile. Either way
// the drag ends, and a later click drops no row anywhere.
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
    const ReorderDrag& (*drag)();
    const char* moveToFirst;  // the request of slot 7 moved to the first place
};
const ListWindow kListWindows[] = {
    {"inventory", SetInventoryWindowOpen, SetInventoryWindowPosition, BuildInventoryRows, GetInventoryReorderDrag,
     "movePack(7,1)"},
    {"bank", SetBankAccountWindowOpen, SetBankAccountWindowPosition, BuildBankRows, GetBankReorderDrag,
     "moveBank(7,1)"},
    {"pickup", SetPickupInventoryWindowOpen, SetPickupInventoryWindowPosition, BuildPickupRows,
     GetPickupReorderDrag, "moveContainer(7,1)"},
};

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

TEST_F(ItemListDragTest, AReleaseTheQuitDialogSwallowsEndsTheDragWhereItWasLetGo) {
    for (const ListWindow& window : kListWindows) {
        SCOPED_TRACE(window.name);
        OpenOnly(window);
        DragLastRowToTheTop(window);
        OpenQuitDialog();  // the window is asked to close meanwhile
        Release(200, RowY(1) - 4);
        EXPECT_FALSE(window.drag().active);
        EXPECT_EQ(GetDraggedWindow(), -1);
        EXPECT_EQ(Sent(), (std::vector<std::string>{window.moveToFirst}));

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
