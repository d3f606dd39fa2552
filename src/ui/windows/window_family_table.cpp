/*
 * Builds a table, indexed by window id, of the functions through which each window is reached. It
 * only returns the finished table by value; putting it in use is up to the caller.
 */
#include "ui/windows/window_family_table.h"

#include "state/window_families.h"
#include "ui/windows/bank_account_window.h"
#include "ui/windows/calendar_window.h"
#include "ui/windows/character_window.h"
#include "ui/windows/crafting_window.h"
#include "ui/windows/custom_trade_window.h"
#include "ui/windows/identification_window.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/map_window.h"
#include "ui/windows/party_window.h"
#include "ui/windows/pets_window.h"
#include "ui/windows/pickup_inventory_window.h"
#include "ui/windows/shop_buy_window.h"
#include "ui/windows/shop_sell_window.h"
#include "ui/windows/skills_window.h"
#include "ui/windows/stats_window.h"
#include "ui/windows/text_log_window.h"
#include "ui/windows/world_view_window.h"

// Each window by its id; all but the world view and the crafting window are
// their frame's family as it stands.
WindowFamilyTable BuildWindowFamilies() {
    // The empty braces give each entry its default first, so an id without a line below keeps that
    // default.
    WindowFamilyTable table{};
    table.windows[kWorldViewWindow] = WorldViewWindowFamily();
    // The template finds a window through its FramedWindowRecord specialization, which must be
    // declared before this use; the window headers included above do that for the statistics and
    // log windows.
    table.windows[kSkillsWindow] = FramedWindowFamily<kSkillsWindow>();
    // Like the world view's, this entry comes from a function of its own. Using the template here
    // instead would bypass that function.
    table.windows[kSpecificSkillWindow] = SpecificSkillWindowFamily();
    table.windows[kIdentificationWindow] = FramedWindowFamily<kIdentificationWindow>();
    table.windows[kInventoryWindow] = FramedWindowFamily<kInventoryWindow>();
    table.windows[kBankAccountWindow] = FramedWindowFamily<kBankAccountWindow>();
    table.windows[kPickupInventoryWindow] = FramedWindowFamily<kPickupInventoryWindow>();
    table.windows[kShopBuyWindow] = FramedWindowFamily<kShopBuyWindow>();
    table.windows[kShopSellWindow] = FramedWindowFamily<kShopSellWindow>();
    table.windows[kCustomTradeWindow] = FramedWindowFamily<kCustomTradeWindow>();
    table.windows[kCharacterWindow] = FramedWindowFamily<kCharacterWindow>();
    table.windows[kPartyWindow] = FramedWindowFamily<kPartyWindow>();
    table.windows[kPetsWindow] = FramedWindowFamily<kPetsWindow>();
    table.windows[kStatsWindow] = FramedWindowFamily<kStatsWindow>();
    table.windows[kMapWindow] = FramedWindowFamily<kMapWindow>();
    table.windows[kCalendarWindow] = FramedWindowFamily<kCalendarWindow>();
    table.windows[kTextLogWindow] = FramedWindowFamily<kTextLogWindow>();
    return table;
}
