#pragma once
// The shop sell window (window 8): the pack rows the merchant where the
// player stands would buy (the first sell-list entry of the row's item gives
// the price), without the worn ones, below the player's gold. A left press
// and release on the same row offers that pack row (with Alt on a stack, how
// many first). Every left release that reaches the open window marks the
// settings changed. Rows are rebuilt at every drawing; clicks act on the rows
// as last drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/held_row.h"
#include "ui/window_content.h"

struct ShopSellRow {
    std::string name;
    std::string price;         // "<price> gp"
    int32_t inventoryRow = 0;  // the pack row 1 to 38
    int32_t sellIndex = 0;     // the sell-list entry 0 to 38
    int32_t itemId = 0;
    WindowRect hit;            // where the row was last drawn
    RowShown shown;            // what it showed then: the pack row, its item and price
};

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kShopSellWindow>();
inline constexpr auto& DrawShopSellWindow = FramedDraw<kShopSellWindow>;
// Also lets go of a held row.
inline constexpr auto& SetShopSellWindowOpen = FramedSetOpen<kShopSellWindow>;
inline constexpr auto& SetShopSellWindowPosition = FramedSetPosition<kShopSellWindow>;
inline constexpr auto& GetShopSellWindowRect = FramedGetRect<kShopSellWindow>;

// Nothing before the first world update; then one row per pack row the
// merchant buys. A stack is named alone, another item with its condition.
void BuildShopSellRows();
const std::vector<ShopSellRow>& GetShopSellRows();
WindowContent BuildShopSellContent();
int32_t GetShopSellPressedRow();
