/*
 * Turns an item list into ordered rows and runs the drag that reorders them. A drag starts by
 * holding the pointer for its window, then each move recomputes the drop place and the marker from
 * the current row geometry, and the release calls the owner's move before the drag is cleared.
 * Places count only the item rows, from 1, while view rows count every row from 0, so the two must
 * not be mixed. The drawing helpers only read the drag and the target worked out from it.
 */
#include "ui/item_list_view.h"

#include <algorithm>

#include "state/item_list_rules.h"
#include "state/settings_in_force.h"
#include "ui/window_content.h"
#include "ui/window_frame.h"

namespace {
const sf::Color kMovingUpTint(235, 85, 95, 85);
const sf::Color kMovingDownTint(120, 190, 120, 85);
const sf::Color kDraggedVeil(173, 216, 230, 80);
const sf::Color kMarkerLine(70, 130, 170, 150);
const sf::Color kMarkerTick(70, 130, 170, 210);

// The drag's slot of the list still holds the item it grabbed.
bool StillHoldsGrabbed(const ReorderDrag& drag, const ItemSlotList& list) {
    // Item id 0 never matches, so a drag that grabbed no item cannot pass for one holding an empty
    // slot.
    return drag.active && drag.itemId != 0 && RowItemId(list, drag.fromSlot) == drag.itemId;
}
}  // namespace

// Row 2 of a window at y 100 starts at 100 + 56 + 26 = 182.
float ListRowTop(float windowY, int32_t viewRow) {
    return windowY + kListFirstRowTop + kListRowHeight * static_cast<float>(viewRow);
}

std::vector<int32_t> ShownItemSlots(const ItemSlotList& list, bool byPosition, uint16_t lastItemId) {
    std::vector<int32_t> slots;
    // Starts at 1 because slot 0 is the gold, which is no item row.
    for (int32_t s = 1; s < kItemSlotCount; ++s) {
        const uint16_t itemId = list[static_cast<std::size_t>(s)].itemId;
        if (itemId != 0 && itemId <= lastItemId) slots.push_back(s);
    }
    if (byPosition) {
        // The slots go in ascending, and the stable sort keeps that order on ties: slots 3 and 7
        // at the same list position stay 3, 7.
        std::stable_sort(slots.begin(), slots.end(), [&](int32_t a, int32_t b) {
            return list[static_cast<std::size_t>(a)].listPosition < list[static_cast<std::size_t>(b)].listPosition;
        });
    }
    return slots;
}

std::string GoldPiecesText(uint32_t amount) {
    return std::to_string(amount) + (amount == 1 ? " Gold Piece" : " Gold Pieces");
}

std::vector<DropSlot> BuildListDropSlots(float windowY, std::span<const int32_t> rowSlots) {
    std::vector<DropSlot> slots;
    slots.reserve(rowSlots.size());
    for (std::size_t i = 0; i < rowSlots.size(); ++i)
        slots.push_back(DropSlot{ListRowTop(windowY, static_cast<int32_t>(i)), kListRowHeight, rowSlots[i] > 0});
    return slots;
}

// With item rows at tops 156, 169 and 182, each 13 high, the middles are 162.5, 175.5 and 188.5.
// So y 170 gives place 2, and y 200 passes them all and gives 4. Disabled rows are skipped without
// using up a number.
int32_t DropIndexAtY(float y, std::span<const DropSlot> slots) {
    int32_t place = 0;
    for (const DropSlot& slot : slots) {
        if (!slot.enabled) continue;
        ++place;
        if (slot.top + slot.height / 2 > y) return place;
    }
    return place == 0 ? -1 : place + 1;
}

float DropMarkerY(float, int32_t index, std::span<const DropSlot> slots, float defaultHeight) {
    const auto enabled = static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](const DropSlot& s) { return s.enabled; }));
    // Also guarantees that the loop below sets last whenever it ends without returning.
    if (enabled == 0 || index < 1) return -1;
    int32_t place = 0;
    const DropSlot* last = nullptr;
    for (const DropSlot& slot : slots) {
        if (!slot.enabled) continue;
        ++place;
        if (place == index) return slot.top - 1;
        last = &slot;
    }
    // Reached when index is past the last item row: with that row at top 182 and both heights 13,
    // the marker lies at 194.
    return last->top + std::max(defaultHeight, last->height) - 1;
}

void StartReorderDrag(ReorderDrag& drag, WindowId owner, int32_t fromSlot, int32_t itemId, float y,
                      std::span<const DropSlot> slots) {
    HoldPointerFor(owner);
    drag.active = true;
    drag.fromSlot = fromSlot;
    drag.itemId = itemId;
    FollowReorderDrag(drag, y, slots);
}

void FollowReorderDrag(ReorderDrag& drag, float y, std::span<const DropSlot> slots) {
    drag.dropIndex = DropIndexAtY(y, slots);
    // Needs the dropIndex set on the line above. Both are recomputed together so that the marker
    // and the place of the drop agree.
    drag.markerY = DropMarkerY(y, drag.dropIndex, slots, kListRowHeight);
    MarkSettingsChanged();
}

void ReleaseReorderDrag(ReorderDrag& drag, WindowId owner, const ItemSlotList& list, bool (*move)(int slot, int place)) {
    // The copy keeps the slot and the place fixed while move runs, whatever it does to the drag
    // itself.
    const ReorderDrag dropped = drag;
    if (dropped.dropIndex > 0 && StillHoldsGrabbed(dropped, list)) move(dropped.fromSlot, dropped.dropIndex);
    EndReorderDrag(drag, owner);
}

void EndReorderDrag(ReorderDrag& drag, WindowId owner) {
    DropReorderDrag(drag, owner);
    MarkSettingsChanged();
}

void DropReorderDrag(ReorderDrag& drag, WindowId owner) {
    // Only a drag going on holds the pointer: a title-bar drag of the same
    // window keeps its hold.
    if (drag.active) EndPointerHold(owner);
    // Resets every field, so dropIndex and markerY are back at -1 and no old place or marker
    // carries over into the next drag.
    drag = ReorderDrag{};
}

ReorderTarget FindReorderTarget(const ReorderDrag& drag, const ItemSlotList& list, std::span<const int32_t> rowSlots) {
    // Another item in the grabbed slot is not what the drag holds: its row
    // is neither veiled nor the place a tint measures from.
    if (!StillHoldsGrabbed(drag, list)) return {};
    std::vector<int32_t> itemRows;  // view row of each enabled place
    // Counted from 1 like dropIndex, so the two compare directly; 0 means that no row shows the
    // grabbed slot.
    int32_t draggedPlace = 0;
    for (std::size_t i = 0; i < rowSlots.size(); ++i) {
        if (rowSlots[i] <= 0) continue;
        itemRows.push_back(static_cast<int32_t>(i));
        if (rowSlots[i] == drag.fromSlot) draggedPlace = static_cast<int32_t>(itemRows.size());
    }
    const auto count = static_cast<int32_t>(itemRows.size());
    if (draggedPlace == 0) return {};
    const int32_t draggedRow = itemRows[static_cast<std::size_t>(draggedPlace - 1)];
    if (drag.dropIndex == draggedPlace) return ReorderTarget{.draggedRow = draggedRow};
    // dropIndex may be one past the last item, and the clamp brings it back to a real row. With
    // three items, the first dragged and dropIndex 4, place becomes 3: the last item's row is
    // tinted as a move down.
    const int32_t place = std::min(std::max(drag.dropIndex, 1), count);
    return ReorderTarget{itemRows[static_cast<std::size_t>(place - 1)], drag.dropIndex < draggedPlace, draggedRow};
}

void AddReorderTargetTint(WindowContent& content, const ReorderDrag& drag, const ReorderTarget& target,
                          int32_t viewRow, float x, float t) {
    if (!drag.active || target.viewRow != viewRow) return;
    content.Rect(x + kListRowLeft, t, kListRowWidth, kListRowHeight, target.movingUp ? kMovingUpTint : kMovingDownTint);
}

void AddDraggedRowVeil(WindowContent& content, const ReorderDrag& drag, const ReorderTarget& target, int32_t viewRow,
                       float x, float t, float veilHeight) {
    if (!drag.active || target.draggedRow != viewRow) return;
    content.Rect(x + kListRowLeft, t, kListRowWidth, veilHeight, kDraggedVeil);
}

void AddReorderMarker(WindowContent& content, const ReorderDrag& drag, float x) {
    if (!drag.active || drag.markerY < 0) return;
    content.Rect(x + kListRowLeft, drag.markerY, kListRowWidth, 2, kMarkerLine);
    // The tick reaches 5.5 units above and below the top edge of the line.
    content.Rect(x + kListRowLeft, drag.markerY - 5.5f, 2, 11, kMarkerTick);
}
