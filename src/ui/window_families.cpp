#include "ui/window_families.h"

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
#include "ui/windows/pickup_window.h"
#include "ui/windows/shop_buy_window.h"
#include "ui/windows/shop_sell_window.h"
#include "ui/windows/skills_window.h"
#include "ui/windows/stats_window.h"
#include "ui/windows/text_log_window.h"
#include "world/world_view_window.h"

namespace {
// Fills the open query of the first row, whose window has no closed state; its open setter is null
// for the same reason.
bool AlwaysOpen() { return true; }

// Row n serves the window whose id is n, from 0 for the world view to 16 for the text log, so a
// new or moved row must keep step with WindowId. Slots are filled by position: layout, event,
// draw, snap preview, is open, set open, set position, get rect, contains, clamp, reset, settings
// id. Several share a signature, as layout, set position and clamp do with their two floats, so
// swapping them still compiles. Reset is null for the specific skill, inventory, character, stats,
// calendar and text log windows.
WindowFamilyTable g_families = {{{
    {LayoutWorldViewWindow, HandleWorldViewWindowEvent, DrawWorldViewWindow, DrawWorldViewWindowSnapPreview,
     AlwaysOpen, nullptr, SetWorldViewWindowPosition, GetWorldViewWindowRect, WorldViewWindowContains,
     ClampWorldViewWindow, ResetWorldViewWindow, kPlaySettingsWindow},
    {LayoutSkillsWindow, HandleSkillsWindowEvent, DrawSkillsWindow, DrawSkillsWindowSnapPreview, IsSkillsWindowOpen,
     SetSkillsWindowOpen, SetSkillsWindowPosition, GetSkillsWindowRect, SkillsWindowContains, ClampSkillsWindow,
     ResetSkillsWindow, kSkillsSettingsWindow},
    {LayoutSpecificSkillWindow, HandleSpecificSkillWindowEvent, DrawSpecificSkillWindow,
     DrawSpecificSkillWindowSnapPreview, IsSpecificSkillWindowOpen, SetSpecificSkillWindowOpen,
     SetSpecificSkillWindowPosition, GetSpecificSkillWindowRect, SpecificSkillWindowContains,
     ClampSpecificSkillWindow, nullptr, kSpecificSkillSettingsWindow},
    {LayoutIdentificationWindow, HandleIdentificationWindowEvent, DrawIdentificationWindow,
     DrawIdentificationWindowSnapPreview, IsIdentificationWindowOpen, SetIdentificationWindowOpen,
     SetIdentificationWindowPosition, GetIdentificationWindowRect, IdentificationWindowContains,
     ClampIdentificationWindow, ResetIdentificationWindow, kIdentificationSettingsWindow},
    {LayoutInventoryWindow, HandleInventoryWindowEvent, DrawInventoryWindow, DrawInventoryWindowSnapPreview,
     IsInventoryWindowOpen, SetInventoryWindowOpen, SetInventoryWindowPosition, GetInventoryWindowRect,
     InventoryWindowContains, ClampInventoryWindow, nullptr, kInventorySettingsWindow},
    {LayoutBankAccountWindow, HandleBankAccountWindowEvent, DrawBankAccountWindow, DrawBankAccountWindowSnapPreview,
     IsBankAccountWindowOpen, SetBankAccountWindowOpen, SetBankAccountWindowPosition, GetBankAccountWindowRect,
     BankAccountWindowContains, ClampBankAccountWindow, ResetBankAccountWindow, kBankAccountSettingsWindow},
    {LayoutPickupInventoryWindow, HandlePickupInventoryWindowEvent, DrawPickupInventoryWindow,
     DrawPickupInventoryWindowSnapPreview, IsPickupInventoryWindowOpen, SetPickupInventoryWindowOpen,
     SetPickupInventoryWindowPosition, GetPickupInventoryWindowRect, PickupInventoryWindowContains,
     ClampPickupInventoryWindow, ResetPickupInventoryWindow, kPickupInventorySettingsWindow},
    {LayoutShopBuyWindow, HandleShopBuyWindowEvent, DrawShopBuyWindow, DrawShopBuyWindowSnapPreview,
     IsShopBuyWindowOpen, SetShopBuyWindowOpen, SetShopBuyWindowPosition, GetShopBuyWindowRect,
     ShopBuyWindowContains, ClampShopBuyWindow, ResetShopBuyWindow, kShopBuySettingsWindow},
    {LayoutShopSellWindow, HandleShopSellWindowEvent, DrawShopSellWindow, DrawShopSellWindowSnapPreview,
     IsShopSellWindowOpen, SetShopSellWindowOpen, SetShopSellWindowPosition, GetShopSellWindowRect,
     ShopSellWindowContains, ClampShopSellWindow, ResetShopSellWindow, kShopSellSettingsWindow},
    {LayoutCustomTradeWindow, HandleCustomTradeWindowEvent, DrawCustomTradeWindow, DrawCustomTradeWindowSnapPreview,
     IsCustomTradeWindowOpen, SetCustomTradeWindowOpen, SetCustomTradeWindowPosition, GetCustomTradeWindowRect,
     CustomTradeWindowContains, ClampCustomTradeWindow, ResetCustomTradeWindow, kCustomTradeSettingsWindow},
    {LayoutCharacterWindow, HandleCharacterWindowEvent, DrawCharacterWindow, DrawCharacterWindowSnapPreview,
     IsCharacterWindowOpen, SetCharacterWindowOpen, SetCharacterWindowPosition, GetCharacterWindowRect,
     CharacterWindowContains, ClampCharacterWindow, nullptr, kCharacterSettingsWindow},
    {LayoutPartyWindow, HandlePartyWindowEvent, DrawPartyWindow, DrawPartyWindowSnapPreview, IsPartyWindowOpen,
     SetPartyWindowOpen, SetPartyWindowPosition, GetPartyWindowRect, PartyWindowContains, ClampPartyWindow,
     ResetPartyWindow, kPartySettingsWindow},
    {LayoutPetsWindow, HandlePetsWindowEvent, DrawPetsWindow, DrawPetsWindowSnapPreview, IsPetsWindowOpen,
     SetPetsWindowOpen, SetPetsWindowPosition, GetPetsWindowRect, PetsWindowContains, ClampPetsWindow,
     ResetPetsWindow, kPetsSettingsWindow},
    {LayoutStatsWindow, HandleStatsWindowEvent, DrawStatsWindow, DrawStatsWindowSnapPreview, IsStatsWindowOpen,
     SetStatsWindowOpen, SetStatsWindowPosition, GetStatsWindowRect, StatsWindowContains, ClampStatsWindow, nullptr,
     kStatsSettingsWindow},
    {LayoutMapWindow, HandleMapWindowEvent, DrawMapWindow, DrawMapWindowSnapPreview, IsMapWindowOpen,
     SetMapWindowOpen, SetMapWindowPosition, GetMapWindowRect, MapWindowContains, ClampMapWindow, ResetMapWindow,
     kMapSettingsWindow},
    {LayoutCalendarWindow, HandleCalendarWindowEvent, DrawCalendarWindow, DrawCalendarWindowSnapPreview,
     IsCalendarWindowOpen, SetCalendarWindowOpen, SetCalendarWindowPosition, GetCalendarWindowRect,
     CalendarWindowContains, ClampCalendarWindow, nullptr, kCalendarSettingsWindow},
    {LayoutTextLogWindow, HandleTextLogWindowEvent, DrawTextLogWindow, DrawTextLogWindowSnapPreview,
     IsTextLogWindowOpen, SetTextLogWindowOpen, SetTextLogWindowPosition, GetTextLogWindowRect,
     TextLogWindowContains, ClampTextLogWindow, nullptr, kTextLogSettingsWindow},
}}};

// What an id outside 0 to 16 reaches: nothing happens, nothing is open.
void NoLayout(float, float) {}
// The event is left as it came: neither the render window nor the event is touched.
void NoEvent(sf::RenderWindow&, const WindowEvent&) {}
// Serves both the draw slot and the snap preview slot of kNoWindow.
void NoDraw(sf::RenderTarget&) {}
bool NeverOpen() { return false; }
// A request to open is dropped, so NeverOpen stays true to its answer afterwards.
void NoOpen(bool) {}
void NoPosition(float, float) {}
// Gives a value-initialised rect; there is no stored position behind it, so NoPosition has no
// effect on it.
WindowRect NoRect() { return {}; }
// Refuses every point without looking at a rect, so a hit test never lands on this entry.
bool NoContains(ViewPoint) { return false; }
// NoLayout appears twice because the layout and clamp slots both take two floats. Unlike the world
// view row, this one has a callable open setter, but its reset is null, so the null test on reset
// is needed here too. The settings id equals that of the world view row and so cannot tell the two
// apart.
const WindowFamily kNoWindow = {NoLayout, NoEvent, NoDraw, NoDraw, NeverOpen, NoOpen, NoPosition, NoRect,
                                NoContains, NoLayout, nullptr, kPlaySettingsWindow};
}  // namespace

// Hands out the table itself, not a copy: a slot changed through this reference changes what
// GetWindowFamily returns for that id from then on.
WindowFamilyTable& GetWindowFamilies() { return g_families; }

// Both bounds are tested before the cast, since -1 as size_t would become a huge index. Ids -1 and
// 17 both give kNoWindow, while 16 gives the last row. The reference points to static storage, so
// it may be kept, and a row's address does not change.
const WindowFamily& GetWindowFamily(WindowId id) {
    if (id < 0 || id >= kWindowCount) return kNoWindow;
    return g_families.windows[static_cast<size_t>(id)];
}
