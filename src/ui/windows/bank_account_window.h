#pragma once
// The bank account window (window 5): the banked gold (no row for an empty
// account) and the banked items in their list order. Each row has a
// withdraw button and a transfer button (to another player's account); a
// Shift-press on an item row drags it to another place in the account. The
// rows are rebuilt at every drawing; a press acts on the rows as last drawn
// and holds the slot and item its row was drawn with, and its release acts
// only while that row still shows them; so does a drag, whose drop moves its
// slot only while that slot holds the item grabbed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/held_row.h"
#include "ui/item_list_view.h"
#include "ui/window_content.h"

struct BankViewRow {
    std::string text;
    int32_t slot = 0;  // 0 the gold, 1 to 38 an item
    WindowRect rowRect;
    WindowRect withdrawRect;
    WindowRect transferRect;
    RowShown shown;  // what it showed when built: its slot and item
};

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kBankAccountWindow>();
inline constexpr auto& DrawBankAccountWindow = FramedDraw<kBankAccountWindow>;
inline constexpr auto& IsBankAccountWindowOpen = FramedIsOpen<kBankAccountWindow>;
// Also lets go of held buttons and of a reorder drag.
inline constexpr auto& SetBankAccountWindowOpen = FramedSetOpen<kBankAccountWindow>;
inline constexpr auto& SetBankAccountWindowPosition = FramedSetPosition<kBankAccountWindow>;
inline constexpr auto& GetBankAccountWindowRect = FramedGetRect<kBankAccountWindow>;

// Nothing before the first world update; then the gold row (when there is
// gold) and the item rows.
void BuildBankRows();
const std::vector<BankViewRow>& GetBankRows();
WindowContent BuildBankContent();
int32_t CountBankItemRows();

std::vector<DropSlot> BuildBankDropSlots();
int32_t BankDropIndexAt(float y);
float BankDropMarkerAt(float y, int32_t index);

struct BankPress {
    int32_t withdrawRow = -1;
    int32_t transferRow = -1;
    RowShown shown;  // what the held row showed at the press
};
const BankPress& GetBankPress();
const ReorderDrag& GetBankReorderDrag();
