/*
 * Turns the item list the server gives for the player's cell into text rows, draws them, and turns
 * pointer input into take requests or slot moves. Each drawing refills the rows in g_view and then
 * builds the picture from them, so press, move and release work on what the last drawing left
 * behind. A press either starts a reorder drag or remembers one row, and the release finishes
 * whichever is under way. The window frame reaches this code through the hooks in g_window, whose
 * position all the row geometry is measured from.
 */
#include "ui/windows/pickup_inventory_window.h"

#include "actions/item_moves.h"
#include "actions/prompt_clicks.h"
#include "data/item_names.h"
#include "data/item_type.h"
#include "data/layout_rects.h"
#include "shell/base/key_state.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/settings_in_force.h"
#include "ui/held_row.h"
#include "ui/list_buttons.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"

namespace {
constexpr int kHeaderPart = 6;  // "headers" (0, 234, 238, 39)
constexpr int kTakeButton = 3;
constexpr int kTakeButtonHeld = 21;
constexpr float kTextLeft = 20;
constexpr float kWidth = 238;
constexpr float kTakeHeight = 12;
// Item ids the server puts in the list in place of items.
constexpr uint16_t kLockedMark = 60000;     // in slot 1: the chest is locked
constexpr uint16_t kCannotTakeMark = 60001;  // in slot 1: nothing may be taken; in slot 0: nothing is shown

// The rows are cleared at every drawing, so pressedRow alone does not identify an item. It has
// meaning only together with pressedShown, which tells whether the row at that index is still the
// one pressed.
struct PickupView {
    std::vector<PickupViewRow> rows;
    int32_t pressedRow = -1;
    RowShown pressedShown;  // what the held row showed at the press
    ReorderDrag drag;
};
PickupView g_view;

// Declared ahead because g_window takes their addresses, while their bodies in turn lead back to
// g_window and g_view.
void ResetView();
void LetGo();
void PressContent(sf::RenderWindow& window, ViewPoint point);
void MoveContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void DrawContent(sf::RenderTarget& target, float x, float y);

FramedWindow g_window{
    .id = kPickupInventoryWindow,
    .settingsWindow = kPickupInventorySettingsWindow,
    .title = {.text = "Get"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 50},
    .width = kWidth,
    .height = 577,
    .hooks = {
        .resetContent = ResetView,
        .letGo = LetGo,
        .press = PressContent,
        .move = MoveContent,
        .release = ReleaseContent,
        .draw = DrawContent,
    },
};

bool Arrangeable() { return PickupContents().arrangeable; }

RowShown ShownInContainer(const PickupViewRow& row) { return ListRowShown(PickupContents().slots, row.slot); }

// Ends both kinds of pointer action. pressedShown keeps its old value, as a pressedRow of -1 is
// what marks that no row is held.
void LetGo() {
    g_view.pressedRow = -1;
    DropReorderDrag(g_view.drag, kPickupInventoryWindow);
}

// A drag going on lets go of the pointer before the view is emptied.
void ResetView() {
    LetGo();
    // The fresh view also wipes the drag record, so this has to come after LetGo, which passes
    // that record to DropReorderDrag.
    g_view = PickupView{};
}

// Worked out from the window's present position and the full row height, unlike takeRect, which is
// fixed when the row is built and is kTakeHeight tall.
WindowRect DragArea(int32_t viewRow) {
    return {g_window.state.x + kListRowLeft, ListRowTop(g_window.state.y, viewRow), kListRowWidth, kListRowHeight};
}

void PressContent(sf::RenderWindow&, ViewPoint point) {
    if (GetPlayerState().isGhost) return;
    // A second Shift-press during a drag is ignored, so the drag keeps the item it first grabbed.
    if (IsShiftDown() && g_view.drag.active) return;
    if (IsShiftDown() && Arrangeable()) {
        for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
            const PickupViewRow& row = g_view.rows[static_cast<std::size_t>(i)];
            // Gold (slot 0) and text rows (slot -1) cannot be dragged. A Shift-press on the gold
            // row therefore falls through to the loop below and holds it for taking.
            if (row.slot <= 0 || !RectContains(DragArea(i), point)) continue;
            g_view.pressedRow = -1;
            StartReorderDrag(g_view.drag, kPickupInventoryWindow, row.shown.slot, row.shown.itemId, point.y,
                             BuildPickupDropSlots());
            return;
        }
    }
    // Cleared before the search, so a press that hits no row leaves none held.
    g_view.pressedRow = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
        const PickupViewRow& row = g_view.rows[static_cast<std::size_t>(i)];
        if (row.slot >= 0 && row.takeRect.width > 0 && RectContains(row.takeRect, point)) {
            g_view.pressedRow = i;
            g_view.pressedShown = row.shown;
            return;
        }
    }
}

// The drop slots are built afresh at every move, because a drawing in between may have changed the
// rows.
void MoveContent(sf::RenderWindow&, ViewPoint point) {
    if (!g_view.drag.active) return;
    // The server may turn the list into one that cannot be arranged meanwhile.
    if (!Arrangeable())
        EndReorderDrag(g_view.drag, kPickupInventoryWindow);
    else
        FollowReorderDrag(g_view.drag, point.y, BuildPickupDropSlots());
}

void ReleaseContent(sf::RenderWindow&, ViewPoint point) {
    if (g_view.drag.active) {
        // The list is passed as it stands now, so the item grabbed can be compared with what its
        // slot holds at the drop. This branch returns before the settings are marked changed.
        ReleaseReorderDrag(g_view.drag, kPickupInventoryWindow, PickupContents().slots, MovePickupItem);
        return;
    }
    const int32_t pressed = g_view.pressedRow;
    // Cleared before anything is asked, so every path out of here leaves no row held.
    g_view.pressedRow = -1;
    // A drawing between press and release may have put something else at the same index. If row 2
    // showed slot 5 at the press and shows slot 6 now, nothing is taken.
    if (const PickupViewRow* row = StillHeldRow(g_view.rows, pressed, g_view.pressedShown, ShownInContainer)) {
        // The release must land on the row that was pressed, so sliding off it cancels the take.
        if (row->slot >= 0 && row->takeRect.width > 0 && RectContains(row->takeRect, point)) PromptTake(row->slot);
    }
    MarkSettingsChanged();
}

void DrawContent(sf::RenderTarget& target, float, float) {
    // The rows must be rebuilt first, since the content is laid out from them and the next press
    // is tested against them.
    BuildPickupRows();
    DrawWindowContent(target, BuildPickupContent());
}

void AddRow(std::string text, int32_t slot, bool isTitle) {
    PickupViewRow row;
    row.text = std::move(text);
    row.slot = slot;
    row.isTitle = isTitle;
    row.takeable = slot >= 0;
    if (slot >= 0) {
        // The row is not in the vector yet, so the current size is the index it will get. After a
        // title and a gold row the first item is placed at index 2, the same index
        // BuildPickupContent later draws it at.
        const float t = ListRowTop(g_window.state.y, static_cast<int32_t>(g_view.rows.size()));
        row.takeRect = {g_window.state.x + kListRowLeft, t, kListRowWidth, kTakeHeight};
        // Reads row.slot, which therefore has to be set before this.
        row.shown = ShownInContainer(row);
    }
    g_view.rows.push_back(std::move(row));
}
}  // namespace

void BuildPickupRows() {
    // Cleared ahead of the early returns, so a list that may not be shown gives an empty window
    // and not the previous rows.
    g_view.rows.clear();
    if (!IsWorldStateReceived()) return;
    const PickupContentsRecord& pickup = PickupContents();
    const ItemSlotList& slots = pickup.slots;
    if (slots[0].itemId == kCannotTakeMark) return;
    if (!pickup.title.empty()) AddRow("The corpse of " + pickup.title, -1, true);
    const uint32_t gold = ReadGoldSlot(slots[0]);
    if (gold != 0) AddRow(GoldPiecesText(gold), 0, false);
    // Row numbers and slot numbers differ. If this yields slots 3 and 7 and there is neither title
    // nor gold, they become rows 0 and 1, and later requests use the 3 or 7 kept in the row.
    for (int32_t slot : ShownItemSlots(slots, pickup.arrangeable, kFirstContainerMark - 1)) {
        const ItemSlot& item = slots[static_cast<std::size_t>(slot)];
        AddRow(ItemName(item.itemId, item.count), slot, false);
    }
    // Both notes test slot 1, so at most one appears. Their slot of -1 keeps them from being taken
    // or dragged.
    if (slots[1].itemId == kLockedMark) AddRow("Can't Open. Locked.", -1, false);
    if (slots[1].itemId == kCannotTakeMark) AddRow("Can't Take.", -1, false);
}

// The reference stays tied to g_view, so the next BuildPickupRows changes what the caller sees
// through it.
const std::vector<PickupViewRow>& GetPickupRows() { return g_view.rows; }

WindowContent BuildPickupContent() {
    const float x = g_window.state.x;
    const float y = g_window.state.y;
    WindowContent content;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kStandardBodyPart), x, y + kTitleBarHeight);
    content.Picture(SHEET_HEADERS, WindowPartRect(kHeaderPart), x, y + kTitleBarHeight);
    content.CutTextsAt(x + kWidth);  // the corpse's name comes from the server
    const sf::Color colour = ContentInk(GetPlayerState().isGhost);
    // Found once for the whole drawing, so the tint and the veil of every row agree on one target.
    const ReorderTarget target = FindReorderTarget(g_view.drag, PickupContents().slots, SlotsOfRows(g_view.rows));
    for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
        const PickupViewRow& row = g_view.rows[static_cast<std::size_t>(i)];
        const float t = ListRowTop(y, i);
        AddReorderTargetTint(content, g_view.drag, target, i, x, t);
        AddDraggedRowVeil(content, g_view.drag, target, i, x, t, kListRowHeight);
        // The held look is decided from the same index, record and comparison that ReleaseContent
        // uses to decide on the take.
        if (row.slot >= 0)
            AddStripButton(content,
                           IsDrawnHeld(g_view.rows, i, g_view.pressedRow, g_view.pressedShown, ShownInContainer)
                               ? kTakeButtonHeld
                               : kTakeButton,
                           x + kListRowLeft, t);
        if (row.isTitle)
            content.Text(row.text, x + kWidth / 2, t, colour, false, TextAnchor::Centre);
        else
            content.Text(row.text, x + kTextLeft, t, colour);
    }
    AddReorderMarker(content, g_view.drag, x);
    return content;
}

// Depends on the rows last built and the window's present y, so BuildPickupRows has to run first.
std::vector<DropSlot> BuildPickupDropSlots() { return BuildListDropSlots(g_window.state.y, SlotsOfRows(g_view.rows)); }
int32_t PickupDropIndexAt(float y) { return DropIndexAtY(y, BuildPickupDropSlots()); }
float PickupDropMarkerAt(float y, int32_t index) {
    return DropMarkerY(y, index, BuildPickupDropSlots(), kListRowHeight);
}

int32_t GetPickupPressedRow() { return g_view.pressedRow; }
const ReorderDrag& GetPickupReorderDrag() { return g_view.drag; }

// Returns a reference, so the frame's shared functions change the same record that the hooks above
// read.
template <>
FramedWindow& FramedWindowRecord<kPickupInventoryWindow>() {
    return g_window;
}
