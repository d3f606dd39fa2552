// The parts the pack, bank and pickup windows share: the order of a list's
// rows, the drop place and marker of a reorder drag, and its target row.
#include "ui/item_list_view.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "data/graphics_tables.h"
#include "support/window_content_reading.h"
#include "ui/list_buttons.h"

namespace {
// Rows of 13 from 100 (a window at y = 44), slot -1 a text row, 0 the gold.
std::vector<DropSlot> Slots(const std::vector<int32_t>& rowSlots) { return BuildListDropSlots(44, rowSlots); }
}  // namespace

TEST(ItemListView, RowsAreOrderedByListPositionThenSlotOrBySlotAlone) {
    ItemSlotList list{};
    list[3] = {10, 1, 5};
    list[7] = {11, 1, 5};
    list[2] = {12, 1, 0};
    list[9] = {60000, 1, 1};  // past the last item id the pickup window shows
    list[0] = {1, 1, 0};      // the gold slot is never an item row
    EXPECT_EQ(ShownItemSlots(list, true, UINT16_MAX), (std::vector<int32_t>{2, 9, 3, 7}));
    EXPECT_EQ(ShownItemSlots(list, true, 59999), (std::vector<int32_t>{2, 3, 7}));
    EXPECT_EQ(ShownItemSlots(list, false, 59999), (std::vector<int32_t>{2, 3, 7}));
    EXPECT_EQ(ShownItemSlots(list, false, UINT16_MAX), (std::vector<int32_t>{2, 3, 7, 9}));
}

TEST(ItemListView, GoldIsCountedInPieces) {
    EXPECT_EQ(GoldPiecesText(1), "1 Gold Piece");
    EXPECT_EQ(GoldPiecesText(2), "2 Gold Pieces");
    EXPECT_EQ(GoldPiecesText(10000000), "10000000 Gold Pieces");
}

TEST(ItemListView, TheDropPlaceIsTheFirstItemRowWhoseMiddleLiesBelowThePointer) {
    // Gold at 100, items at 113, 126, 139 (middles 119.5, 132.5, 145.5).
    const std::vector<DropSlot> slots = Slots({0, 4, 7, 2});
    struct Case {
        float y;
        int32_t index;
        float marker;
    } cases[] = {
        {50, 1, 112},      // above the list: the first place
        {119.4f, 1, 112},  // above the first item's middle
        {119.5f, 2, 125},  // on its middle: the next place
        {140, 3, 138},
        {145.5f, 4, 151},  // below the last middle: after the last, at its bottom
        {400, 4, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const int32_t index = DropIndexAtY(c.y, slots);
        EXPECT_EQ(index, c.index);
        EXPECT_FLOAT_EQ(DropMarkerY(c.y, index, slots, 13), c.marker);
    }
    // A text row or the gold alone: nothing to drop on.
    EXPECT_EQ(DropIndexAtY(100, Slots({-1, 0})), -1);
    EXPECT_FLOAT_EQ(DropMarkerY(100, 1, Slots({-1, 0}), 13), -1);
    EXPECT_FLOAT_EQ(DropMarkerY(100, 0, slots, 13), -1);
    // Below a last place shorter than the default height.
    const std::vector<DropSlot> shortLast{{100, 13, true}, {113, 5, true}};
    EXPECT_FLOAT_EQ(DropMarkerY(200, 3, shortLast, 13), 125);
}

TEST(ItemListView, TheTargetRowIsTintedByTheDirectionOfTheMove) {
    const std::vector<int32_t> rows{0, 4, 7, 2};  // view rows 1 to 3 hold places 1 to 3
    ItemSlotList list{};
    list[4] = {10, 1, 1};
    list[7] = {11, 1, 2};
    list[2] = {12, 1, 3};
    list[5] = {13, 1, 4};  // no view row shows it
    struct Case {
        int32_t fromSlot;
        int32_t itemId;  // grabbed with the slot
        int32_t dropIndex;
        int32_t viewRow;
        bool up;
        int32_t draggedRow;
    } cases[] = {
        {4, 10, 4, 3, false, 1},   // the first to past the last: the last row, green
        {4, 10, 1, -1, false, 1},  // onto its own place: nothing
        {2, 12, 1, 1, true, 3},    // the last to the first: the first row, red
        {7, 11, 9, 3, false, 2},   // far past the end: the last row
        {2, 12, -1, 1, true, 3},   // below 1 counts as the first row
        {5, 13, 1, -1, false, -1},  // the dragged slot is not shown
        {2, 11, 1, -1, false, -1},  // the slot holds another item than the one grabbed
        {3, 12, 1, -1, false, -1},  // the item grabbed lies in another slot, the slot grabbed is empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.fromSlot << " item " << c.itemId << " to " << c.dropIndex);
        const ReorderDrag drag{true, c.fromSlot, c.itemId, c.dropIndex, 0};
        const ReorderTarget target = FindReorderTarget(drag, list, rows);
        EXPECT_EQ(target.viewRow, c.viewRow);
        EXPECT_EQ(target.draggedRow, c.draggedRow);
        if (target.viewRow >= 0) {
            EXPECT_EQ(target.movingUp, c.up);
        }
    }
    EXPECT_EQ(FindReorderTarget(ReorderDrag{true, 4, 10, 2, 0}, list, std::vector<int32_t>{0}).viewRow, -1);
    EXPECT_EQ(FindReorderTarget(ReorderDrag{false, 4, 10, 4, 0}, list, rows).draggedRow, -1);
}

TEST(ItemListView, TheDragDrawsItsTintVeilAndMarkerOnlyWhileItLasts) {
    const ReorderDrag drag{true, 4, 10, 4, 151};
    const ReorderTarget target{3, false, 1};
    WindowContent content;
    AddReorderTargetTint(content, drag, target, 3, 10, 139);
    AddReorderTargetTint(content, drag, target, 2, 10, 126);  // not the target row
    AddDraggedRowVeil(content, drag, target, 1, 10, 113, 12);
    AddDraggedRowVeil(content, drag, target, 2, 10, 126, 12);  // not the dragged row
    AddReorderMarker(content, drag, 10);
    const std::vector<ContentRect> rects = RectsOf(content);
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0], (ContentRect{16, 139, 226, 13, sf::Color(120, 190, 120, 85)}));
    EXPECT_EQ(rects[1], (ContentRect{16, 113, 226, 12, sf::Color(173, 216, 230, 80)}));
    EXPECT_EQ(rects[2], (ContentRect{16, 151, 226, 2, sf::Color(70, 130, 170, 150)}));
    EXPECT_EQ(rects[3], (ContentRect{16, 145.5f, 2, 11, sf::Color(70, 130, 170, 210)}));

    WindowContent none;
    AddReorderTargetTint(none, ReorderDrag{}, ReorderTarget{3, true, 1}, 3, 10, 139);
    AddDraggedRowVeil(none, ReorderDrag{}, ReorderTarget{3, true, 1}, 1, 10, 113, 12);
    AddReorderMarker(none, ReorderDrag{true, 4, 10, -1, -1}, 10);
    EXPECT_TRUE(none.items.empty());
}

TEST(ItemListView, AButtonPictureOutsideTheStripAddsNothing) {
    InitPictureTables(0, 0, 0);
    WindowContent content;
    for (int32_t index : {-1, 41, 1000, INT32_MAX}) {
        AddStripButton(content, index, 10, 20);
        AddUseIconButton(content, index, 10, 20);
    }
    EXPECT_TRUE(content.items.empty());
    AddUseIconButton(content, 40, 10, 20);  // the strip's last picture, cut to the drop button's size
    AddStripButton(content, 9, 10, 20, sf::Color(180, 180, 180, 255));
    const std::vector<ContentPicture> pictures = PicturesOf(content);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].source, (PixelRect{114, 12, 12, 12}));
    EXPECT_EQ(pictures[0].sheet, SHEET_ICONS);
    EXPECT_EQ(pictures[1].source, (PixelRect{108, 0, 12, 12}));
    EXPECT_EQ(pictures[1].tint, sf::Color(180, 180, 180, 255));
}
