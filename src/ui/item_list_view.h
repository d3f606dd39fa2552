#pragma once
// What the three item-list windows (the pack, the bank account and the
// pickup window) share: rows 13 units apart from y + 56, the order in which a
// list's slots are shown, and the reorder drag that a Shift-press on a row
// starts, with its drop place, its tinted target row and its marker line.
// Geometry in UI units. Main thread only.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/window_id.h"

struct WindowContent;

inline constexpr float kListRowLeft = 6;      // from the window's left edge
inline constexpr float kListFirstRowTop = 56;  // from the window's top edge
inline constexpr float kListRowHeight = 13;
inline constexpr float kListRowWidth = 226;   // 6 units short of the right edge

// The top of view row i of a list window at y.
float ListRowTop(float windowY, int32_t viewRow);

// The item slots 1 to 38 of a list that hold an item the window shows (item
// id 1 up to and including lastItemId), by (list position, slot) when
// byPosition is set, else by slot.
std::vector<int32_t> ShownItemSlots(const ItemSlotList& list, bool byPosition, uint16_t lastItemId);

// The slot each view row shows, and whether an index names a view row.
template <typename Row>
std::vector<int32_t> SlotsOfRows(const std::vector<Row>& rows) {
    std::vector<int32_t> slots;
    slots.reserve(rows.size());
    for (const Row& row : rows) slots.push_back(row.slot);
    return slots;
}
template <typename Row>
bool IsViewRow(const std::vector<Row>& rows, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(rows.size());
}

// "1 Gold Piece", "250 Gold Pieces".
std::string GoldPiecesText(uint32_t amount);

// One place of the list a dragged row may be dropped on: one per view row;
// only item rows (slot above 0) take part.
struct DropSlot {
    float top = 0;
    float height = 0;
    bool enabled = false;
};
// The drop places of view rows showing these slots (0 gold, -1 a row of text).
std::vector<DropSlot> BuildListDropSlots(float windowY, std::span<const int32_t> rowSlots);
// The 1-based place among the enabled slots whose middle lies below y; after
// the last one k + 1; -1 when none is enabled.
int32_t DropIndexAtY(float y, std::span<const DropSlot> slots);
// Where the marker line of a drop place lies: the top of the index-th enabled
// slot minus 1, or below the last one; -1 when there is nothing to mark.
float DropMarkerY(float y, int32_t index, std::span<const DropSlot> slots, float defaultHeight);

// A drag keeps what it grabbed, the slot and the item its row was drawn
// with: a server message while the button is held, or in the frame of the
// press before the row is drawn again, may put another item in that slot (a
// refresh of the list), and the drop moves the slot only while it still
// holds the item grabbed.
struct ReorderDrag {
    bool active = false;
    int32_t fromSlot = -1;
    int32_t itemId = 0;  // what fromSlot held when the drag began
    int32_t dropIndex = -1;
    float markerY = -1;
};
// The drag of a row of the owner window's list drawn with slot fromSlot
// holding itemId, from the press at y; marks the settings changed. The drag
// holds the pointer until it ends, as a title-bar drag does: on its release,
// or without moving anything when the game screen ends every press for a
// release that will not come.
void StartReorderDrag(ReorderDrag& drag, WindowId owner, int32_t fromSlot, int32_t itemId, float y,
                      std::span<const DropSlot> slots);
// The drop place follows the pointer; marks the settings changed.
void FollowReorderDrag(ReorderDrag& drag, float y, std::span<const DropSlot> slots);
// The release: move (the owner's reorder of its list) of the grabbed slot to
// the drop place, only while that slot still holds the item grabbed and the
// drop has a place; else nothing is moved or sent. Either way the drag then
// ends as EndReorderDrag ends it.
void ReleaseReorderDrag(ReorderDrag& drag, WindowId owner, const ItemSlotList& list, bool (*move)(int slot, int place));
// Inactive and unset, the pointer let go; marks the settings changed.
void EndReorderDrag(ReorderDrag& drag, WindowId owner);
// The same without marking the settings: for a window that closes, opens or
// is reset.
void DropReorderDrag(ReorderDrag& drag, WindowId owner);

// The rows a drag marks while it lasts, of view rows showing rowSlots of the
// list: the row that shows what the drag grabbed (its slot, while that slot
// still holds the item grabbed), veiled, and the row the drop would land on,
// tinted. Neither (-1) while the grabbed row is not shown; no target row
// either when the drop place is the grabbed row's own.
struct ReorderTarget {
    int32_t viewRow = -1;
    bool movingUp = false;
    int32_t draggedRow = -1;
};
ReorderTarget FindReorderTarget(const ReorderDrag& drag, const ItemSlotList& list, std::span<const int32_t> rowSlots);

// The drag's pictures of a view row at top t of a window at x: the tint of
// the target row (red moving up, green moving down), and the light blue veil
// of the given height over the grabbed row. Nothing while no drag lasts.
void AddReorderTargetTint(WindowContent& content, const ReorderDrag& drag, const ReorderTarget& target,
                          int32_t viewRow, float x, float t);
void AddDraggedRowVeil(WindowContent& content, const ReorderDrag& drag, const ReorderTarget& target, int32_t viewRow,
                       float x, float t, float veilHeight);
// The marker line with its tick at the drop place, while the drag lasts.
void AddReorderMarker(WindowContent& content, const ReorderDrag& drag, float x);
