#pragma once
// The inventory window (window 4): the player's pack, a gold line and one row
// per item in the pack's list order. Each row has a drop and a give button
// and, for an item that can be used or worn, a use button that reaches to the
// row's right end; a Shift-press on an item row drags it to another place in
// the list. The rows are rebuilt from the pack at every drawing; a press acts
// on the rows as last drawn and holds the slot and item its row was drawn
// with, and its release acts only while that row still shows them; so does a
// drag, whose drop moves its slot only while that slot holds the item
// grabbed. The window has no reset of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/held_row.h"
#include "ui/item_list_view.h"
#include "ui/window_content.h"

struct InventoryViewRow {
    int32_t slot = 0;    // 0 the gold line, 1 to 38 an item
    std::string name;    // the left text
    std::string value;   // right-aligned: the gold amount on the gold line
    bool usable = false;
    WindowRect rowRect;  // the whole row, for the reorder drag
    WindowRect dropRect;
    WindowRect giveRect;
    WindowRect useRect;  // empty when not usable
    int32_t useIcon = -1;  // the use button's picture; -1 on the gold line
    RowShown shown;        // what it showed when built: its slot and item
};

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kInventoryWindow>();
inline constexpr auto& DrawInventoryWindow = FramedDraw<kInventoryWindow>;
inline constexpr auto& IsInventoryWindowOpen = FramedIsOpen<kInventoryWindow>;
// Also lets go of a held button; closing also ends a reorder drag.
inline constexpr auto& SetInventoryWindowOpen = FramedSetOpen<kInventoryWindow>;
inline constexpr auto& SetInventoryWindowPosition = FramedSetPosition<kInventoryWindow>;
inline constexpr auto& GetInventoryWindowRect = FramedGetRect<kInventoryWindow>;

// Rebuilds the rows from the pack at the window's place: nothing before the
// first world update, then the gold line (also for 0 gold) and the item rows.
void BuildInventoryRows();
const std::vector<InventoryViewRow>& GetInventoryRows();
// What the window draws inside its frame, from the rows as last built.
WindowContent BuildInventoryContent();

std::vector<DropSlot> BuildInventoryDropSlots();
int32_t InventoryDropIndexAt(float y);
float InventoryDropMarkerAt(float y, int32_t index);

// The view row whose button is held (-1 none), what that row showed at the
// press, and the reorder drag.
struct InventoryPress {
    int32_t dropRow = -1;
    int32_t giveRow = -1;
    int32_t useRow = -1;
    RowShown shown;
};
const InventoryPress& GetInventoryPress();
const ReorderDrag& GetInventoryReorderDrag();
