#pragma once
// What the shop buy and shop sell windows share: the page with the player's
// gold at the top and, below it, one row per offer with its icon, name and
// price in gold pieces; and the click on a row, which counts when the left
// button is pressed and released on the same row as last drawn, and that row
// still shows what it showed at the press, its price too: the player buys
// or sells only at the price the row showed.
// Geometry in UI units. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/held_row.h"

struct WindowContent;

inline constexpr float kShopPageWidth = 238;

struct ShopPagePictures {
    int headerPart = 0;  // a window part of the "headers" sheet
    int rowIcon = 0;     // button strip pictures
    int pressedRowIcon = 0;
};

// "<amount> gp".
std::string PriceText(uint32_t amount);
// Row k's hit area on a page at (x, y): below the gold line, 12 high.
WindowRect ShopRowHit(float windowX, float windowY, int32_t row);
// The point is on a row whose index (list entry or pack row) is 0 or more
// and that has been drawn.
bool IsOnShopRowHit(int32_t index, const WindowRect& hit, ViewPoint point);

// "Gold Pieces:" at (x + 6, top) and the player's gold in gold pieces
// ending 6 units before the page's right edge.
void AddGoldLine(WindowContent& content, float x, float top);
// The body and header pictures and the gold line, then one row.
void AddShopPageFrame(WindowContent& content, const ShopPagePictures& pictures, float x, float y);
void AddShopPageRow(WindowContent& content, const ShopPagePictures& pictures, float x, float y, int32_t row,
                    const std::string& name, const std::string& price, bool pressed);

// The rows of a page (each with name, price and hit), its held row and what
// that row showed at the press.
template <typename Row>
struct ShopPageView {
    std::vector<Row> rows;
    int32_t pressedRow = -1;
    RowShown pressedShown;
};

// Holds the first row the point is on (none: -1); index names the row's list
// field. The press keeps what the row showed when it was last drawn (its
// `shown`), not what the lists hold now: a message handled in the frame of
// the press, before the page is drawn again, may have changed the price the
// player saw.
template <typename Row>
void PressShopRow(ShopPageView<Row>& view, int32_t Row::*index, ViewPoint point) {
    view.pressedRow = -1;
    for (std::size_t k = 0; k < view.rows.size(); ++k) {
        if (!IsOnShopRowHit(view.rows[k].*index, view.rows[k].hit, point)) continue;
        view.pressedRow = static_cast<int32_t>(k);
        view.pressedShown = view.rows[k].shown;
        return;
    }
}

// A release on the held row whose offer the merchant's list now asks another
// price for: the purchase (kPromptBuy) or the sale (kPromptSell) ends with
// its cancel notice.
void CancelPressAtAnotherPrice(int32_t promptKind);

// Lets go of the held row: the row when the release is still on it and it
// still shows what it showed at the press, else nullptr. A release on it
// that finds the same offer at another price is cancelled with the notice
// of promptKind.
template <typename Row, typename ShownBy>
const Row* ReleaseShopRow(ShopPageView<Row>& view, int32_t Row::*index, ViewPoint point, ShownBy shownBy,
                          int32_t promptKind) {
    const int32_t pressed = view.pressedRow;
    view.pressedRow = -1;
    if (!IsViewRow(view.rows, pressed)) return nullptr;
    const Row& row = view.rows[static_cast<std::size_t>(pressed)];
    if (!IsOnShopRowHit(row.*index, row.hit, point)) return nullptr;
    const RowShown shown = shownBy(row);
    if (shown == view.pressedShown) return &row;
    if (ShowsAtAnotherPrice(shown, view.pressedShown)) CancelPressAtAnotherPrice(promptKind);
    return nullptr;
}

// The page with its rows; only the held row that still shows what it showed
// at the press is drawn pressed.
template <typename Row, typename ShownBy>
void AddShopPage(WindowContent& content, const ShopPagePictures& pictures, float x, float y,
                 const ShopPageView<Row>& view, ShownBy shownBy) {
    AddShopPageFrame(content, pictures, x, y);
    for (std::size_t k = 0; k < view.rows.size(); ++k) {
        const auto row = static_cast<int32_t>(k);
        AddShopPageRow(content, pictures, x, y, row, view.rows[k].name, view.rows[k].price,
                       IsDrawnHeld(view.rows, row, view.pressedRow, view.pressedShown, shownBy));
    }
}
