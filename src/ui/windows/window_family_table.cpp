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

namespace {
// Each window by its id; all but the world view and the crafting window are
// their frame's family as it stands.
WindowFamilyTable BuildWindowFamilies() {
    WindowFamilyTable table{};
    table.windows[kWorldViewWindow] = WorldViewWindowFamily();
    table.windows[kSkillsWindow] = FramedWindowFamily<kSkillsWindow>::Family();
    table.windows[kSpecificSkillWindow] = SpecificSkillWindowFamily();
    table.windows[kIdentificationWindow] = FramedWindowFamily<kIdentificationWindow>::Family();
    table.windows[kInventoryWindow] = FramedWindowFamily<kInventoryWindow>::Family();
    table.windows[kBankAccountWindow] = FramedWindowFamily<kBankAccountWindow>::Family();
    table.windows[kPickupInventoryWindow] = FramedWindowFamily<kPickupInventoryWindow>::Family();
    table.windows[kShopBuyWindow] = FramedWindowFamily<kShopBuyWindow>::Family();
    table.windows[kShopSellWindow] = FramedWindowFamily<kShopSellWindow>::Family();
    table.windows[kCustomTradeWindow] = FramedWindowFamily<kCustomTradeWindow>::Family();
    table.windows[kCharacterWindow] = FramedWindowFamily<kCharacterWindow>::Family();
    table.windows[kPartyWindow] = FramedWindowFamily<kPartyWindow>::Family();
    table.windows[kPetsWindow] = FramedWindowFamily<kPetsWindow>::Family();
    table.windows[kStatsWindow] = FramedWindowFamily<kStatsWindow>::Family();
    table.windows[kMapWindow] = FramedWindowFamily<kMapWindow>::Family();
    table.windows[kCalendarWindow] = FramedWindowFamily<kCalendarWindow>::Family();
    table.windows[kTextLogWindow] = FramedWindowFamily<kTextLogWindow>::Family();
    return table;
}
}  // namespace

void InstallWindowFamilies() { GetWindowFamilies() = BuildWindowFamilies(); }
