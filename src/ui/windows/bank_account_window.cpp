/*
 * Shows the bank's gold and items as rows, with withdraw and transfer buttons and Shift-drag
 * reordering. Each draw rebuilds the rows from the bank contents and the window's position, then
 * builds the pictures and text from them; presses and releases are tested against the rows of the
 * last build. The press and the drag live beside the rows in g_view and outlast a rebuild, so a
 * press also keeps what its row showed, for comparison at the release.
 */
#include "ui/windows/bank_account_window.h"

#include "actions/item_moves.h"
#include "actions/prompt_clicks.h"
#include "data/item_names.h"
#include "data/layout_rects.h"
#include "shell/base/key_state.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "ui/list_buttons.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"

namespace {
constexpr int kHeaderPart = 5;  // "headers" (0, 195, 238, 39)
constexpr int kWithdrawButton = 3;
constexpr int kWithdrawButtonHeld = 22;
constexpr int kTransferButton = 13;
constexpr int kTransferButtonHeld = 23;
constexpr float kTransferLeft = 20;
constexpr float kTextLeft = 38;
constexpr float kButtonSize = 12;

struct BankView {
    std::vector<BankViewRow> rows;
    BankPress press;
    ReorderDrag drag;
};
BankView g_view;

// Declared ahead because the window record takes their addresses, while code further down reads
// that record.
void ResetView();
void LetGo();
void PressContent(sf::RenderWindow& window, ViewPoint point);
void MoveContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void DrawContent(sf::RenderTarget& target, float x, float y);

FramedWindow g_window{
    .id = kBankAccountWindow,
    .settingsWindow = kBankAccountSettingsWindow,
    .title = {.text = "Bank Account"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 25},
    .width = 238,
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

// Used both to record what a row shows when it is built and to look the slot up again later, so
// the two results can be compared.
RowShown ShownInBank(const BankViewRow& row) { return ListRowShown(BankContents(), row.slot); }

// A drop moves a row only while the account shows item rows.
bool MoveWhileItemRowsShown(int slot, int place) { return CountBankItemRows() > 0 && MoveBankItem(slot, place); }

void LetGo() {
    g_view.press = BankPress{};
    DropReorderDrag(g_view.drag, kBankAccountWindow);
}

// A drag going on lets go of the pointer before the view is emptied.
void ResetView() {
    LetGo();
    g_view = BankView{};
}

void PressContent(sf::RenderWindow&, ViewPoint point) {
    if (GetPlayerState().isGhost) return;
    if (IsShiftDown()) {
        // A new Shift-press takes over a drag that is still going on.
        for (const BankViewRow& row : g_view.rows) {
            // The gold row has slot 0 and can't be dragged. A Shift-press that hits no item row
            // goes on to the button test below.
            if (row.slot <= 0 || !RectContains(row.rowRect, point)) continue;
            g_view.press = BankPress{};
            StartReorderDrag(g_view.drag, kBankAccountWindow, row.shown.slot, row.shown.itemId, point.y,
                             BuildBankDropSlots());
            return;
        }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
        const BankViewRow& row = g_view.rows[static_cast<std::size_t>(i)];
        // Picks the field of BankPress to fill, so both buttons share the code that follows;
        // withdraw wins if a point is in both areas.
        int32_t BankPress::*button = RectContains(row.withdrawRect, point)   ? &BankPress::withdrawRow
                                     : RectContains(row.transferRect, point) ? &BankPress::transferRow
                                                                             : nullptr;
        if (button == nullptr) continue;
        // One button held at a time, with what its row showed.
        g_view.press = BankPress{};
        g_view.press.*button = i;
        g_view.press.shown = row.shown;
        return;
    }
}

void MoveContent(sf::RenderWindow&, ViewPoint point) {
    // The drop places are built again on each move because the rows and the window's y may have
    // changed since the last one.
    if (g_view.drag.active) FollowReorderDrag(g_view.drag, point.y, BuildBankDropSlots());
}

void ReleaseContent(sf::RenderWindow&, ViewPoint point) {
    // A drag takes the whole release, so dropping a row over a button raises no prompt.
    if (g_view.drag.active) {
        ReleaseReorderDrag(g_view.drag, kBankAccountWindow, BankContents(), MoveWhileItemRowsShown);
        return;
    }
    const BankPress press = g_view.press;
    // Cleared before a prompt is called, so the press is over whichever branch follows, also when
    // the pointer has left the button.
    g_view.press = BankPress{};
    auto held = [&](int32_t index, WindowRect BankViewRow::*area) {
        // The rows may have been rebuilt since the press, so the index alone could now point at a
        // different item. The pointer must also be inside the same button it went down on.
        const BankViewRow* row = StillHeldRow(g_view.rows, index, press.shown, ShownInBank);
        return row != nullptr && RectContains(row->*area, point);
    };
    if (held(press.withdrawRow, &BankViewRow::withdrawRect))
        PromptWithdraw(g_view.rows[static_cast<std::size_t>(press.withdrawRow)].slot);
    else if (held(press.transferRow, &BankViewRow::transferRect))
        PromptTransfer(g_view.rows[static_cast<std::size_t>(press.transferRow)].slot);
}

void DrawContent(sf::RenderTarget& target, float, float) {
    // The rows must come first, as BuildBankContent reads them. The position arguments go unused
    // because both functions take it from g_window.
    BuildBankRows();
    DrawWindowContent(target, BuildBankContent());
}

// slot is the place in the bank and viewRow the line on screen; they differ once empty slots are
// left out. The withdraw button covers the left end of the row's own rectangle.
BankViewRow RowAt(int32_t slot, std::string text, int32_t viewRow) {
    const float x = g_window.state.x;
    const float t = ListRowTop(g_window.state.y, viewRow);
    BankViewRow row{std::move(text), slot, {x + kListRowLeft, t, kListRowWidth, kListRowHeight},
                    {x + kListRowLeft, t, kButtonSize, kButtonSize},
                    {x + kTransferLeft, t, kButtonSize, kButtonSize}, {}};
    // Filled in last because the lookup needs the row's slot.
    row.shown = ShownInBank(row);
    return row;
}
}  // namespace

void BuildBankRows() {
    // Cleared before the check, so no old rows stay on show while the world state is missing.
    g_view.rows.clear();
    if (!IsWorldStateReceived()) return;
    const ItemSlotList& bank = BankContents();
    const uint32_t gold = ReadGoldSlot(bank[0]);
    // Gold takes a line only when there is some. With gold the first item lands on view row 1,
    // without it on row 0, as the row count is read before each push.
    if (gold != 0) g_view.rows.push_back(RowAt(0, GoldPiecesText(gold), 0));
    for (int32_t slot : ShownItemSlots(bank, true, UINT16_MAX)) {
        const ItemSlot& item = bank[static_cast<std::size_t>(slot)];
        g_view.rows.push_back(RowAt(slot, ItemName(item.itemId, item.count), static_cast<int32_t>(g_view.rows.size())));
    }
}

const std::vector<BankViewRow>& GetBankRows() { return g_view.rows; }

// Counts the rows of the last build, not the bank's slots: gold and two items give 2, gold alone
// gives 0.
int32_t CountBankItemRows() {
    int32_t count = 0;
    for (const BankViewRow& row : g_view.rows) count += row.slot > 0 ? 1 : 0;
    return count;
}

WindowContent BuildBankContent() {
    const float x = g_window.state.x;
    const float y = g_window.state.y;
    WindowContent content;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kStandardBodyPart), x, y + kTitleBarHeight);
    content.Picture(SHEET_HEADERS, WindowPartRect(kHeaderPart), x, y + kTitleBarHeight);
    const sf::Color colour = ContentInk(GetPlayerState().isGhost);
    // Worked out once before the loop, so the tint and the veil of all rows agree on one target.
    const ReorderTarget target = FindReorderTarget(g_view.drag, BankContents(), SlotsOfRows(g_view.rows));
    for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
        const BankViewRow& row = g_view.rows[static_cast<std::size_t>(i)];
        const float t = ListRowTop(y, i);
        AddReorderTargetTint(content, g_view.drag, target, i, x, t);
        AddDraggedRowVeil(content, g_view.drag, target, i, x, t, kListRowHeight);
        auto held = [&](int32_t pressedRow) {
            // Decides the look of the button only; the release makes its own check before it acts.
            return IsDrawnHeld(g_view.rows, i, pressedRow, g_view.press.shown, ShownInBank);
        };
        AddStripButton(content, held(g_view.press.withdrawRow) ? kWithdrawButtonHeld : kWithdrawButton, x + kListRowLeft, t);
        AddStripButton(content, held(g_view.press.transferRow) ? kTransferButtonHeld : kTransferButton, x + kTransferLeft, t);
        content.Text(row.text, x + kTextLeft, t, colour);
    }
    AddReorderMarker(content, g_view.drag, x);
    return content;
}

// Uses the window's current y and the last built rows, so drop places follow the window when it
// moves.
std::vector<DropSlot> BuildBankDropSlots() { return BuildListDropSlots(g_window.state.y, SlotsOfRows(g_view.rows)); }
int32_t BankDropIndexAt(float y) { return DropIndexAtY(y, BuildBankDropSlots()); }
float BankDropMarkerAt(float y, int32_t index) { return DropMarkerY(y, index, BuildBankDropSlots(), kListRowHeight); }

const BankPress& GetBankPress() { return g_view.press; }
const ReorderDrag& GetBankReorderDrag() { return g_view.drag; }

// Gives code outside this unit a changeable reference to the record, which the unnamed namespace
// otherwise hides.
template <>
FramedWindow& FramedWindowRecord<kBankAccountWindow>() {
    return g_window;
}
