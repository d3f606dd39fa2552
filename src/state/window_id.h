/*
 * Numbers the in-game windows from 0 without gaps, so an id serves directly as an index into the
 * window table.
 */
#pragma once
#include <cstdint>
enum WindowId : int {
    kWorldViewWindow = 0,
    kSkillsWindow = 1,
    kSpecificSkillWindow = 2,
    kIdentificationWindow = 3,
    kInventoryWindow = 4,
    kBankAccountWindow = 5,
    kPickupInventoryWindow = 6,
    kShopBuyWindow = 7,
    kShopSellWindow = 8,
    kCustomTradeWindow = 9,
    kCharacterWindow = 10,
    kPartyWindow = 11,
    kPetsWindow = 12,
    kStatsWindow = 13,
    kMapWindow = 14,
    kCalendarWindow = 15,
    kTextLogWindow = 16,
};
// One more than the last id, 16; it has to grow with the enum, since the table and the loops over
// the windows take their size from it.
inline constexpr int kWindowCount = 17;

// A window rectangle in window coordinates.
struct WindowRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
