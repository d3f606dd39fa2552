#pragma once
// The shop buy window (window 7): what the merchant where the player stands
// offers, one row per entry of the buy list with the item's name and price,
// below the player's gold. A left press and release on the same row asks to
// buy that item (with Alt on a stack, how many first). Every left release
// that reaches the open window marks the settings changed. The rows are
// rebuilt at every drawing; clicks act on the rows as last drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/held_row.h"
#include "ui/window_content.h"

struct ShopBuyRow {
    std::string name;
    std::string price;      // "<price> gp"
    int32_t listIndex = 0;  // the buy-list entry 0 to 38
    WindowRect hit;         // where the row was last drawn
    RowShown shown;         // what it showed then: the entry, its item and price
};

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kShopBuyWindow>();
inline constexpr auto& DrawShopBuyWindow = FramedDraw<kShopBuyWindow>;
inline constexpr auto& IsShopBuyWindowOpen = FramedIsOpen<kShopBuyWindow>;
// Also lets go of a held row.
inline constexpr auto& SetShopBuyWindowOpen = FramedSetOpen<kShopBuyWindow>;
inline constexpr auto& SetShopBuyWindowPosition = FramedSetPosition<kShopBuyWindow>;
inline constexpr auto& GetShopBuyWindowRect = FramedGetRect<kShopBuyWindow>;

// Nothing before the first world update; then one row per offer. An item
// that stacks is named alone, one that does not as in new condition.
void BuildShopBuyRows();
const std::vector<ShopBuyRow>& GetShopBuyRows();
WindowContent BuildShopBuyContent();
int32_t GetShopBuyPressedRow();
