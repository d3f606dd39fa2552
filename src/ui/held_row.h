#pragma once
// A press on a row of a window whose rows are rebuilt at every drawing (the
// pack, the bank account, the pickup window, the skills, the crafting page,
// the custom trader, the shop pages).
// The release comes frames after the press, and a server message in between
// may have put something else where the press was: an item lost above the
// pressed row moves every row below it up. So the press keeps what its row
// showed, and the release acts only when the same row still shows it; else
// it acts on nothing, as a release off the row does. What the row showed is
// what it was drawn with: each view row keeps its `shown`, set where the
// rows are built for drawing, and the press takes that, never the lists as
// they are at the press. The frame handles the server's messages before the
// window events and draws after them, so a list changed in the frame of the
// press holds what the player has not seen yet. The held look follows the
// same rule: only the pressed row that still shows what was pressed is
// drawn held, so a row drawn held is one whose release acts. The reorder
// drag of the list windows grabs the slot and item its row was drawn with
// and keeps them in the same way (ui/item_list_view.h). Main thread only.
#include <cstdint>
#include <vector>

#include "state/game_state.h"
#include "ui/item_list_view.h"

// What a row shows: a list slot and the item id in it, or a skill (in slot)
// with no item. The gold line is slot 0 with no item id: the gold's amount
// lives in that slot's words, and a new amount leaves the line the gold line.
// A shop row also shows its price, which the purchase or the sale is made at;
// the rows of every other list show none (0).
struct RowShown {
    int32_t slot = -1;
    int32_t itemId = 0;
    int32_t price = 0;
    bool operator==(const RowShown&) const = default;
};

// The row still shows the slot and the item it showed at the press, but at
// another price: the press is not the player's for what the row asks now.
inline bool ShowsAtAnotherPrice(const RowShown& now, const RowShown& pressed) {
    return now.slot == pressed.slot && now.itemId == pressed.itemId && now.price != pressed.price;
}

// A row showing `slot` of the list: 0 the gold, 1 to 38 an item.
RowShown ListRowShown(const ItemSlotList& list, int32_t slot);

// View row viewRow (-1 none) when it is still a row and still shows what it
// showed at the press, else nullptr; shownBy tells what a row shows.
template <typename Row, typename ShownBy>
const Row* StillHeldRow(const std::vector<Row>& rows, int32_t viewRow, const RowShown& shown, ShownBy shownBy) {
    if (!IsViewRow(rows, viewRow)) return nullptr;
    const Row& row = rows[static_cast<std::size_t>(viewRow)];
    return shownBy(row) == shown ? &row : nullptr;
}

// Whether view row viewRow is drawn held: it is the pressed row (-1 none)
// and still shows what it showed at the press.
template <typename Row, typename ShownBy>
bool IsDrawnHeld(const std::vector<Row>& rows, int32_t viewRow, int32_t pressedRow, const RowShown& shown,
                 ShownBy shownBy) {
    return viewRow == pressedRow && StillHeldRow(rows, pressedRow, shown, shownBy) != nullptr;
}
