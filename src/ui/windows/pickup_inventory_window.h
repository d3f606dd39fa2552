#pragma once
// The pickup window (window 6): what lies in the container, corpse or ground
// pile at the player's cell. A click anywhere on a row takes it into the
// pack; while the list is a container that can be arranged, a Shift-press on
// an item row drags it to another place, which the server is asked to make.
// The rows are rebuilt at every drawing; a press acts on the rows as last
// drawn and holds the slot and item its row was drawn with, and its release
// acts only while that row still shows them; so does a drag, whose drop asks for its slot
// only while that slot holds the item grabbed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/held_row.h"
#include "ui/item_list_view.h"
#include "ui/window_content.h"

struct PickupViewRow {
    std::string text;
    bool takeable = false;
    bool isTitle = false;
    int32_t slot = -1;  // 0 the gold, 1 to 38 an item, -1 a row of text only
    WindowRect takeRect;  // the whole row; empty for a row of text
    RowShown shown;       // what an item or gold row showed when built: its slot and item
};

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kPickupInventoryWindow>();
inline constexpr auto& DrawPickupInventoryWindow = FramedDraw<kPickupInventoryWindow>;
// Also lets go of a held row and of a reorder drag.
inline constexpr auto& SetPickupInventoryWindowOpen = FramedSetOpen<kPickupInventoryWindow>;
inline constexpr auto& SetPickupInventoryWindowPosition = FramedSetPosition<kPickupInventoryWindow>;
inline constexpr auto& GetPickupInventoryWindowRect = FramedGetRect<kPickupInventoryWindow>;

// Nothing before the first world update, nor while the list cannot be
// looked into (slot 0 holds 60001); else the corpse's title, the gold, the
// items and the locked or untakeable notes.
void BuildPickupRows();
const std::vector<PickupViewRow>& GetPickupRows();
WindowContent BuildPickupContent();

std::vector<DropSlot> BuildPickupDropSlots();
int32_t PickupDropIndexAt(float y);
float PickupDropMarkerAt(float y, int32_t index);

int32_t GetPickupPressedRow();
const ReorderDrag& GetPickupReorderDrag();
