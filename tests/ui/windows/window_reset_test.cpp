// The windows whose rows outlive a drawing start them afresh: each window's
// layout (as entering the game screen calls it) and reset (as the session
// reset calls it) empty the rows it built before, besides the frame's state.
#include "item_windows_fixture.h"
#include "state/item_list_rules.h"
#include "state/shop_lists.h"
#include "state/trader_service.h"
#include "state/window_families.h"
#include "ui/windows/bank_account_window.h"
#include "ui/windows/custom_trade_window.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/pickup_inventory_window.h"
#include "ui/windows/shop_buy_window.h"
#include "ui/windows/shop_sell_window.h"
#include "ui/windows/skills_window.h"

namespace {
struct RowsCase {
    const char* what;
    WindowId id;
    void (*buildRows)();  // from records that give at least one row
    bool (*rowsEmpty)();
    bool hasReset;  // the inventory window has none
};

const RowsCase kCases[] = {
    {"skills", kSkillsWindow, [] { BuildSkillRows(); },
     [] { return GetSkillRows().empty() && GetSkillsBodyHeight() == 200; }, true},
    {"bank account", kBankAccountWindow,
     [] {
         BankContents()[3] = {256, 5, 2};
         BuildBankRows();
     },
     [] { return GetBankRows().empty(); }, true},
    {"pickup", kPickupInventoryWindow,
     [] {
         PickupContents().slots[2] = {256, 5, 2};
         BuildPickupRows();
     },
     [] { return GetPickupRows().empty(); }, true},
    {"shop buy", kShopBuyWindow,
     [] {
         ShopBuyList()[0] = {256, 3};
         BuildShopBuyRows();
     },
     [] { return GetShopBuyRows().empty(); }, true},
    {"shop sell", kShopSellWindow,
     [] {
         PlayerInventory()[2] = {258, 20, 1};
         ShopSellList()[4] = {258, 2};
         BuildShopSellRows();
     },
     [] { return GetShopSellRows().empty(); }, true},
    {"custom trade", kCustomTradeWindow,
     [] {
         GetPlayerState().classId = 4;  // Ranger
         GetTraderService().mode = kTraderForeteller;
         BuildSkillServiceRows(54);
     },
     [] { return GetSkillServiceRows().empty(); }, true},
    {"inventory", kInventoryWindow, [] { BuildInventoryRows(); }, [] { return GetInventoryRows().empty(); }, false},
};
}  // namespace

using WindowRowsAfresh = ItemWindowTest;

TEST_F(WindowRowsAfresh, TheLayoutEmptiesTheRowsBuiltBefore) {
    for (const RowsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        c.buildRows();
        ASSERT_FALSE(c.rowsEmpty());
        GetWindowFamily(c.id).layout(800, 600);
        EXPECT_TRUE(c.rowsEmpty());
    }
}

TEST_F(WindowRowsAfresh, TheSessionResetEmptiesTheRowsOfTheSessionThatEnds) {
    for (const RowsCase& c : kCases) {
        if (!c.hasReset) continue;
        SCOPED_TRACE(c.what);
        c.buildRows();
        ASSERT_FALSE(c.rowsEmpty());
        ASSERT_NE(GetWindowFamily(c.id).reset, nullptr);
        GetWindowFamily(c.id).reset();
        EXPECT_TRUE(c.rowsEmpty());
    }
}
