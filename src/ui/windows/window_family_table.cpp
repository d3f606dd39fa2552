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
bool AlwaysOpen() { return true; }
}  // namespace

// Each window by its id; the world view is always open and is never closed.
WindowFamilyTable BuildWindowFamilies() {
    WindowFamilyTable table{};
    table.windows[kWorldViewWindow] = {
        .layout = LayoutWorldViewWindow,
        .handleEvent = HandleWorldViewWindowEvent,
        .draw = DrawWorldViewWindow,
        .drawSnapPreview = DrawWorldViewWindowSnapPreview,
        .isOpen = AlwaysOpen,
        .setOpen = nullptr,
        .setPosition = SetWorldViewWindowPosition,
        .getRect = GetWorldViewWindowRect,
        .contains = WorldViewWindowContains,
        .clamp = ClampWorldViewWindow,
        .reset = ResetWorldViewWindow,
        .settingsWindow = kPlaySettingsWindow,
    };
    table.windows[kSkillsWindow] = {
        .layout = LayoutSkillsWindow,
        .handleEvent = HandleSkillsWindowEvent,
        .draw = DrawSkillsWindow,
        .drawSnapPreview = DrawSkillsWindowSnapPreview,
        .isOpen = IsSkillsWindowOpen,
        .setOpen = SetSkillsWindowOpen,
        .setPosition = SetSkillsWindowPosition,
        .getRect = GetSkillsWindowRect,
        .contains = SkillsWindowContains,
        .clamp = ClampSkillsWindow,
        .reset = ResetSkillsWindow,
        .settingsWindow = kSkillsSettingsWindow,
    };
    table.windows[kSpecificSkillWindow] = {
        .layout = LayoutSpecificSkillWindow,
        .handleEvent = HandleSpecificSkillWindowEvent,
        .draw = DrawSpecificSkillWindow,
        .drawSnapPreview = DrawSpecificSkillWindowSnapPreview,
        .isOpen = IsSpecificSkillWindowOpen,
        .setOpen = SetSpecificSkillWindowOpen,
        .setPosition = SetSpecificSkillWindowPosition,
        .getRect = GetSpecificSkillWindowRect,
        .contains = SpecificSkillWindowContains,
        .clamp = ClampSpecificSkillWindow,
        .reset = nullptr,
        .settingsWindow = kSpecificSkillSettingsWindow,
        .showPage = OpenSpecificSkillWindow,
        .takeReopened = TakeSpecificSkillWindowReopened,
    };
    table.windows[kIdentificationWindow] = {
        .layout = LayoutIdentificationWindow,
        .handleEvent = HandleIdentificationWindowEvent,
        .draw = DrawIdentificationWindow,
        .drawSnapPreview = DrawIdentificationWindowSnapPreview,
        .isOpen = IsIdentificationWindowOpen,
        .setOpen = SetIdentificationWindowOpen,
        .setPosition = SetIdentificationWindowPosition,
        .getRect = GetIdentificationWindowRect,
        .contains = IdentificationWindowContains,
        .clamp = ClampIdentificationWindow,
        .reset = ResetIdentificationWindow,
        .settingsWindow = kIdentificationSettingsWindow,
    };
    table.windows[kInventoryWindow] = {
        .layout = LayoutInventoryWindow,
        .handleEvent = HandleInventoryWindowEvent,
        .draw = DrawInventoryWindow,
        .drawSnapPreview = DrawInventoryWindowSnapPreview,
        .isOpen = IsInventoryWindowOpen,
        .setOpen = SetInventoryWindowOpen,
        .setPosition = SetInventoryWindowPosition,
        .getRect = GetInventoryWindowRect,
        .contains = InventoryWindowContains,
        .clamp = ClampInventoryWindow,
        .reset = nullptr,
        .settingsWindow = kInventorySettingsWindow,
    };
    table.windows[kBankAccountWindow] = {
        .layout = LayoutBankAccountWindow,
        .handleEvent = HandleBankAccountWindowEvent,
        .draw = DrawBankAccountWindow,
        .drawSnapPreview = DrawBankAccountWindowSnapPreview,
        .isOpen = IsBankAccountWindowOpen,
        .setOpen = SetBankAccountWindowOpen,
        .setPosition = SetBankAccountWindowPosition,
        .getRect = GetBankAccountWindowRect,
        .contains = BankAccountWindowContains,
        .clamp = ClampBankAccountWindow,
        .reset = ResetBankAccountWindow,
        .settingsWindow = kBankAccountSettingsWindow,
    };
    table.windows[kPickupInventoryWindow] = {
        .layout = LayoutPickupInventoryWindow,
        .handleEvent = HandlePickupInventoryWindowEvent,
        .draw = DrawPickupInventoryWindow,
        .drawSnapPreview = DrawPickupInventoryWindowSnapPreview,
        .isOpen = IsPickupInventoryWindowOpen,
        .setOpen = SetPickupInventoryWindowOpen,
        .setPosition = SetPickupInventoryWindowPosition,
        .getRect = GetPickupInventoryWindowRect,
        .contains = PickupInventoryWindowContains,
        .clamp = ClampPickupInventoryWindow,
        .reset = ResetPickupInventoryWindow,
        .settingsWindow = kPickupInventorySettingsWindow,
    };
    table.windows[kShopBuyWindow] = {
        .layout = LayoutShopBuyWindow,
        .handleEvent = HandleShopBuyWindowEvent,
        .draw = DrawShopBuyWindow,
        .drawSnapPreview = DrawShopBuyWindowSnapPreview,
        .isOpen = IsShopBuyWindowOpen,
        .setOpen = SetShopBuyWindowOpen,
        .setPosition = SetShopBuyWindowPosition,
        .getRect = GetShopBuyWindowRect,
        .contains = ShopBuyWindowContains,
        .clamp = ClampShopBuyWindow,
        .reset = ResetShopBuyWindow,
        .settingsWindow = kShopBuySettingsWindow,
    };
    table.windows[kShopSellWindow] = {
        .layout = LayoutShopSellWindow,
        .handleEvent = HandleShopSellWindowEvent,
        .draw = DrawShopSellWindow,
        .drawSnapPreview = DrawShopSellWindowSnapPreview,
        .isOpen = IsShopSellWindowOpen,
        .setOpen = SetShopSellWindowOpen,
        .setPosition = SetShopSellWindowPosition,
        .getRect = GetShopSellWindowRect,
        .contains = ShopSellWindowContains,
        .clamp = ClampShopSellWindow,
        .reset = ResetShopSellWindow,
        .settingsWindow = kShopSellSettingsWindow,
    };
    table.windows[kCustomTradeWindow] = {
        .layout = LayoutCustomTradeWindow,
        .handleEvent = HandleCustomTradeWindowEvent,
        .draw = DrawCustomTradeWindow,
        .drawSnapPreview = DrawCustomTradeWindowSnapPreview,
        .isOpen = IsCustomTradeWindowOpen,
        .setOpen = SetCustomTradeWindowOpen,
        .setPosition = SetCustomTradeWindowPosition,
        .getRect = GetCustomTradeWindowRect,
        .contains = CustomTradeWindowContains,
        .clamp = ClampCustomTradeWindow,
        .reset = ResetCustomTradeWindow,
        .settingsWindow = kCustomTradeSettingsWindow,
    };
    table.windows[kCharacterWindow] = {
        .layout = LayoutCharacterWindow,
        .handleEvent = HandleCharacterWindowEvent,
        .draw = DrawCharacterWindow,
        .drawSnapPreview = DrawCharacterWindowSnapPreview,
        .isOpen = IsCharacterWindowOpen,
        .setOpen = SetCharacterWindowOpen,
        .setPosition = SetCharacterWindowPosition,
        .getRect = GetCharacterWindowRect,
        .contains = CharacterWindowContains,
        .clamp = ClampCharacterWindow,
        .reset = nullptr,
        .settingsWindow = kCharacterSettingsWindow,
    };
    table.windows[kPartyWindow] = {
        .layout = LayoutPartyWindow,
        .handleEvent = HandlePartyWindowEvent,
        .draw = DrawPartyWindow,
        .drawSnapPreview = DrawPartyWindowSnapPreview,
        .isOpen = IsPartyWindowOpen,
        .setOpen = SetPartyWindowOpen,
        .setPosition = SetPartyWindowPosition,
        .getRect = GetPartyWindowRect,
        .contains = PartyWindowContains,
        .clamp = ClampPartyWindow,
        .reset = ResetPartyWindow,
        .settingsWindow = kPartySettingsWindow,
    };
    table.windows[kPetsWindow] = {
        .layout = LayoutPetsWindow,
        .handleEvent = HandlePetsWindowEvent,
        .draw = DrawPetsWindow,
        .drawSnapPreview = DrawPetsWindowSnapPreview,
        .isOpen = IsPetsWindowOpen,
        .setOpen = SetPetsWindowOpen,
        .setPosition = SetPetsWindowPosition,
        .getRect = GetPetsWindowRect,
        .contains = PetsWindowContains,
        .clamp = ClampPetsWindow,
        .reset = ResetPetsWindow,
        .settingsWindow = kPetsSettingsWindow,
    };
    table.windows[kStatsWindow] = {
        .layout = LayoutStatsWindow,
        .handleEvent = HandleStatsWindowEvent,
        .draw = DrawStatsWindow,
        .drawSnapPreview = DrawStatsWindowSnapPreview,
        .isOpen = IsStatsWindowOpen,
        .setOpen = SetStatsWindowOpen,
        .setPosition = SetStatsWindowPosition,
        .getRect = GetStatsWindowRect,
        .contains = StatsWindowContains,
        .clamp = ClampStatsWindow,
        .reset = nullptr,
        .settingsWindow = kStatsSettingsWindow,
    };
    table.windows[kMapWindow] = {
        .layout = LayoutMapWindow,
        .handleEvent = HandleMapWindowEvent,
        .draw = DrawMapWindow,
        .drawSnapPreview = DrawMapWindowSnapPreview,
        .isOpen = IsMapWindowOpen,
        .setOpen = SetMapWindowOpen,
        .setPosition = SetMapWindowPosition,
        .getRect = GetMapWindowRect,
        .contains = MapWindowContains,
        .clamp = ClampMapWindow,
        .reset = ResetMapWindow,
        .settingsWindow = kMapSettingsWindow,
    };
    table.windows[kCalendarWindow] = {
        .layout = LayoutCalendarWindow,
        .handleEvent = HandleCalendarWindowEvent,
        .draw = DrawCalendarWindow,
        .drawSnapPreview = DrawCalendarWindowSnapPreview,
        .isOpen = IsCalendarWindowOpen,
        .setOpen = SetCalendarWindowOpen,
        .setPosition = SetCalendarWindowPosition,
        .getRect = GetCalendarWindowRect,
        .contains = CalendarWindowContains,
        .clamp = ClampCalendarWindow,
        .reset = nullptr,
        .settingsWindow = kCalendarSettingsWindow,
    };
    table.windows[kTextLogWindow] = {
        .layout = LayoutTextLogWindow,
        .handleEvent = HandleTextLogWindowEvent,
        .draw = DrawTextLogWindow,
        .drawSnapPreview = DrawTextLogWindowSnapPreview,
        .isOpen = IsTextLogWindowOpen,
        .setOpen = SetTextLogWindowOpen,
        .setPosition = SetTextLogWindowPosition,
        .getRect = GetTextLogWindowRect,
        .contains = TextLogWindowContains,
        .clamp = ClampTextLogWindow,
        .reset = nullptr,
        .settingsWindow = kTextLogSettingsWindow,
    };
    return table;
}
