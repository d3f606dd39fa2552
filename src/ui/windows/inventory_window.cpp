/*
 * Shows the pack as a list and turns the mouse into item actions. Each draw rebuilds the rows from
 * the pack, and presses, moves and releases work on the rows as last built. A press either starts
 * a Shift drag that reorders the pack or holds one button of a row; the release finishes the drag
 * or, if the row still shows the same thing, starts that button's action. Rows, held button and
 * drag live together in g_view, and BuildInventoryRows has to run before the content or the drop
 * slots are built from them.
 */
#include "ui/windows/inventory_window.h"

#include "actions/item_moves.h"
#include "actions/item_use.h"
#include "actions/prompt_clicks.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "data/layout_rects.h"
#include "shell/base/key_state.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "ui/list_buttons.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"

namespace {
constexpr int kHeaderPart = 8;  // "headers" (0, 312, 238, 39)
constexpr int kDropButton = 4;
constexpr int kDropButtonHeld = 22;
constexpr int kGiveButton = 13;
constexpr int kGiveButtonHeld = 23;
// Offsets from the window's left edge. The 12 wide buttons at 20 and 34 each leave a gap of 2,
// which puts the name at 48.
constexpr float kGiveLeft = 20;
constexpr float kUseLeft = 34;
constexpr float kNameLeft = 48;
constexpr float kValueRight = 232;
constexpr float kButtonSize = 12;
constexpr float kDraggedVeilHeight = 12;

// The press keeps an index into rows, which are rebuilt at every draw, so the index means nothing
// without the check against what the row showed.
struct InventoryView {
    std::vector<InventoryViewRow> rows;
    InventoryPress press;
    ReorderDrag drag;
};
InventoryView g_view;

void ResetView();
void ReleaseButtons();
void EndADragOnHiding(bool show);
void EndTheDrag();
void CloseByButton();
void PressContent(sf::RenderWindow& window, ViewPoint point);
void MoveContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void DrawContent(sf::RenderTarget& target, float x, float y);

// The hooks let go of different things: letGo drops a held button, endPress drops the drag, and
// close drops both.
FramedWindow g_window{
    .id = kInventoryWindow,
    .settingsWindow = kInventorySettingsWindow,
    .resetWithSession = false,
    .title = {.text = "Inventory", .size = 10},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 0},
    .width = 238,
    .height = 577,
    .hooks = {
        .resetContent = ResetView,
        .letGo = ReleaseButtons,
        .endPress = EndTheDrag,
        .setOpen = EndADragOnHiding,
        .close = CloseByButton,
        .press = PressContent,
        .move = MoveContent,
        .release = ReleaseContent,
        .draw = DrawContent,
    },
};

// A potion's name carries the player's strain of its kind.
std::string StrainSuffix(int itemId) {
    // Kinds without a strain must leave before the lookup, since the strain number is the index
    // into the player's strains. A stored 2 gives " (--)"; values outside 1 to 3 add nothing.
    const int strain = GetItemType(itemId).potionStrain;
    if (strain == kNoPotionStrain) return "";
    switch (GetPlayerState().potionStrain[static_cast<std::size_t>(strain)]) {
        case 1: return " (-)";
        case 2: return " (--)";
        case 3: return " (---)";
        default: return "";
    }
}

// Takes only the slot from the row and reads the rest from the pack as it is now. Compared with
// row.shown, kept from when the row was built, it tells whether the slot has changed since.
RowShown ShownInPack(const InventoryViewRow& row) { return ListRowShown(PlayerInventory(), row.slot); }

void ReleaseButtons() { g_view.press = InventoryPress{}; }

void ResetView() { g_view = InventoryView{}; }

// A closed window sees no release: a drag left on would drop its row on the
// first click after the window opens again. Showing keeps a drag going.
void EndADragOnHiding(bool show) {
    if (!show) DropReorderDrag(g_view.drag, kInventoryWindow);
}

// A release that will not come ends the drag without moving the row.
void EndTheDrag() { DropReorderDrag(g_view.drag, kInventoryWindow); }

// Both are dropped before the window closes, so neither is still in force when it opens again.
void CloseByButton() {
    ReleaseButtons();
    DropReorderDrag(g_view.drag, kInventoryWindow);
    CloseFramedWindowByButton(g_window);
}

void PressContent(sf::RenderWindow&, ViewPoint point) {
    // A ghost can neither drag nor hold a button.
    if (GetPlayerState().isGhost) return;
    if (IsShiftDown()) {
        // A second Shift press leaves the running drag as it is.
        if (g_view.drag.active) return;
        for (const InventoryViewRow& row : g_view.rows) {
            // Slot 0 is the gold, which cannot be moved. A Shift press that hits no movable row
            // falls through to the buttons below.
            if (row.slot <= 0 || !RectContains(row.rowRect, point)) continue;
            ReleaseButtons();
            // The drag gets the slot and item the row was drawn with, not what the pack holds by
            // now.
            StartReorderDrag(g_view.drag, kInventoryWindow, row.shown.slot, row.shown.itemId, point.y,
                             BuildInventoryDropSlots());
            return;
        }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
        const InventoryViewRow& row = g_view.rows[static_cast<std::size_t>(i)];
        // The member pointer says which button was hit, so one assignment below records it: the
        // drop button of the third row sets dropRow to 2.
        int32_t InventoryPress::*button = RectContains(row.useRect, point)    ? &InventoryPress::useRow
                                          : RectContains(row.dropRect, point) ? &InventoryPress::dropRow
                                          : RectContains(row.giveRect, point) ? &InventoryPress::giveRow
                                                                              : nullptr;
        if (button == nullptr) continue;
        // One button held at a time, with what its row showed.
        g_view.press = InventoryPress{};
        g_view.press.*button = i;
        g_view.press.shown = row.shown;
        return;
    }
}

void MoveContent(sf::RenderWindow&, ViewPoint point) {
    // The drop slots are built anew at each move, because the rows may have changed since the drag
    // began.
    if (g_view.drag.active) FollowReorderDrag(g_view.drag, point.y, BuildInventoryDropSlots());
}

void ReleaseContent(sf::RenderWindow&, ViewPoint point) {
    // A running drag takes the whole release, so no button acts on it.
    if (g_view.drag.active) {
        ReleaseReorderDrag(g_view.drag, kInventoryWindow, PlayerInventory(), MoveInventoryItem);
        return;
    }
    // Copied before it is cleared, so the actions below run with no button held any more.
    const InventoryPress press = g_view.press;
    ReleaseButtons();
    // The row must still show what it showed at the press, and the pointer must be over the same
    // button. An item that left its slot in between therefore starts nothing.
    auto held = [&](int32_t index, WindowRect InventoryViewRow::*area) {
        const InventoryViewRow* row = StillHeldRow(g_view.rows, index, press.shown, ShownInPack);
        return row != nullptr && RectContains(row->*area, point);
    };
    // PressContent sets one button at a time, so the order of these tests decides nothing.
    if (held(press.dropRow, &InventoryViewRow::dropRect))
        PromptDepositOrDrop(g_view.rows[static_cast<std::size_t>(press.dropRow)].slot);
    else if (held(press.giveRow, &InventoryViewRow::giveRect))
        PromptGive(g_view.rows[static_cast<std::size_t>(press.giveRow)].slot);
    else if (held(press.useRow, &InventoryViewRow::useRect))
        ClickInventoryRow(g_view.rows[static_cast<std::size_t>(press.useRow)].slot);
}

void DrawContent(sf::RenderTarget& target, float, float) {
    // Rebuilding right before drawing keeps the hit areas of the next press in line with the
    // picture.
    BuildInventoryRows();
    DrawWindowContent(target, BuildInventoryContent());
}

InventoryViewRow RowAt(int32_t slot, int32_t viewRow) {
    const float x = g_window.state.x;
    const float t = ListRowTop(g_window.state.y, viewRow);
    InventoryViewRow row;
    row.slot = slot;
    row.rowRect = {x + kListRowLeft, t, kListRowWidth, kListRowHeight};
    row.dropRect = {x + kListRowLeft, t, kButtonSize, kButtonSize};
    row.giveRect = {x + kGiveLeft, t, kButtonSize, kButtonSize};
    return row;
}
}  // namespace

void BuildInventoryRows() {
    g_view.rows.clear();
    // Before the first world update the list stays empty, without even the gold row.
    if (!IsWorldStateReceived()) return;
    const ItemSlotList& pack = PlayerInventory();
    InventoryViewRow gold = RowAt(0, 0);
    gold.name = "Gold Pieces:";
    gold.value = std::to_string(ReadGoldSlot(pack[0]));
    gold.shown = ShownInPack(gold);
    g_view.rows.push_back(gold);
    for (int32_t slot : ShownItemSlots(pack, true, UINT16_MAX)) {
        const ItemSlot& item = pack[static_cast<std::size_t>(slot)];
        InventoryViewRow row = RowAt(slot, static_cast<int32_t>(g_view.rows.size()));
        row.name = ItemName(item.itemId, item.count) + StrainSuffix(item.itemId);
        row.usable = IsUsableItem(item.itemId);
        row.useIcon = ItemUseIconIndex(item.itemId);
        // The use area runs from 34 to 34 + 198 = 232, the right edge of the values, so a click on
        // the name counts as well as one on the icon.
        if (row.usable) row.useRect = {g_window.state.x + kUseLeft, row.rowRect.y, 198, kButtonSize};
        // Needs the slot set by RowAt; presses and drags started later carry this record.
        row.shown = ShownInPack(row);
        g_view.rows.push_back(row);
    }
}

const std::vector<InventoryViewRow>& GetInventoryRows() { return g_view.rows; }

// Draws the rows as last built and does not refresh them.
WindowContent BuildInventoryContent() {
    const float x = g_window.state.x;
    const float y = g_window.state.y;
    WindowContent content;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kStandardBodyPart), x, y + kTitleBarHeight);
    content.Picture(SHEET_HEADERS, WindowPartRect(kHeaderPart), x, y + kTitleBarHeight);
    const bool ghost = GetPlayerState().isGhost;
    const std::vector<int32_t> slots = SlotsOfRows(g_view.rows);
    const ReorderTarget target = FindReorderTarget(g_view.drag, PlayerInventory(), slots);
    for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
        const InventoryViewRow& row = g_view.rows[static_cast<std::size_t>(i)];
        // Must give the same top as RowAt did for this index, or the buttons would be drawn away
        // from their hit areas.
        const float t = ListRowTop(y, i);
        AddReorderTargetTint(content, g_view.drag, target, i, x, t);
        auto held = [&](int32_t pressedRow) {
            return IsDrawnHeld(g_view.rows, i, pressedRow, g_view.press.shown, ShownInPack);
        };
        AddStripButton(content, held(g_view.press.dropRow) ? kDropButtonHeld : kDropButton, x + kListRowLeft, t);
        AddStripButton(content, held(g_view.press.giveRow) ? kGiveButtonHeld : kGiveButton, x + kGiveLeft, t);
        const bool worn = row.usable && IsRowEquipped(row.slot);
        sf::Color colour = ContentInk(ghost);
        // Worn items are red, but a ghost's list keeps the ghost's ink throughout.
        if (worn && !ghost) colour = sf::Color::Red;
        if (row.usable) {
            // The worn picture is the one after the item's; holding swaps them.
            const bool alternate = worn != held(g_view.press.useRow);
            // With useIcon 6, a worn item shows 7 and falls back to 6 while held; an unworn one
            // shows 6, and 7 while held.
            AddUseIconButton(content, row.useIcon + (alternate ? 1 : 0), x + kUseLeft, t);
        }
        content.Text(row.name, x + kNameLeft, t, colour);
        if (!row.value.empty()) content.Text(row.value, x + kValueRight, t, colour, false, TextAnchor::Right);
        AddDraggedRowVeil(content, g_view.drag, target, i, x, t, kDraggedVeilHeight);
    }
    AddReorderMarker(content, g_view.drag, x);
    return content;
}

// These three work from the rows as last built, so the drop positions match the list on screen.
std::vector<DropSlot> BuildInventoryDropSlots() { return BuildListDropSlots(g_window.state.y, SlotsOfRows(g_view.rows)); }
int32_t InventoryDropIndexAt(float y) { return DropIndexAtY(y, BuildInventoryDropSlots()); }
float InventoryDropMarkerAt(float y, int32_t index) {
    return DropMarkerY(y, index, BuildInventoryDropSlots(), kListRowHeight);
}

const InventoryPress& GetInventoryPress() { return g_view.press; }
const ReorderDrag& GetInventoryReorderDrag() { return g_view.drag; }

template <>
FramedWindow& FramedWindowRecord<kInventoryWindow>() {
    return g_window;
}
