/*
 * Finds the pack items the merchant would buy and turns a click on one into a sale prompt. Each
 * drawing matches the pack against the sell list, storing in every row both the pack row and the
 * sell-list entry, and lays out the page from the result. Press and release go through the same
 * shared shop-page code as the buy window, with the pack row as the row's identity. Hiding or
 * closing the page ends an open sale question.
 */
#include "ui/windows/shop_sell_window.h"

#include "actions/prompt_clicks.h"
#include "actions/prompts.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "state/item_list_rules.h"
#include "state/settings_in_force.h"
#include "state/shop_lists.h"
#include "ui/shop_page.h"
#include "ui/window_frame.h"

namespace {
constexpr ShopPagePictures kPictures{3, 4, 22};  // "headers" (0, 117, 238, 39)

ShopPageView<ShopSellRow> g_view;

void ResetView();
void LetGoOfTheRow();
void EndTheQuestionOnHiding(bool show);
void CloseByButton();
void PressContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void DrawContent(sf::RenderTarget& target, float x, float y);

FramedWindow g_window{
    .id = kShopSellWindow,
    .settingsWindow = kShopSellSettingsWindow,
    .title = {.text = "Sell"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 100},
    .width = kShopPageWidth,
    .height = 577,
    .hooks = {
        .resetContent = ResetView,
        .letGo = LetGoOfTheRow,
        .setOpen = EndTheQuestionOnHiding,
        .close = CloseByButton,
        .press = PressContent,
        .release = ReleaseContent,
        .draw = DrawContent,
    },
};

void ResetView() { g_view = {}; }

void LetGoOfTheRow() { g_view.pressedRow = -1; }

// A sale asked on the page ends with the page, however it closes.
void EndTheQuestionOnHiding(bool show) {
    if (!show) EndQuestionOfClosingPage(kPromptSell);
}

// Lets go of the row and ends the question before the frame closes the window.
void CloseByButton() {
    LetGoOfTheRow();
    EndQuestionOfClosingPage(kPromptSell);
    CloseFramedWindowByButton(g_window);
}

// The pack row and its item as recorded when the rows were built, and the
// price the merchant's list asks for that item now.
RowShown Shown(const ShopSellRow& row) {
    // Only the price is looked up anew; the pack row and item are the row's own record. Comparing
    // this with an earlier result thus shows a changed price, or another row at the same index.
    return {row.inventoryRow, row.itemId, FirstShopPrice(ShopSellList(), row.itemId)};
}

void PressContent(sf::RenderWindow&, ViewPoint point) {
    PressShopRow(g_view, &ShopSellRow::inventoryRow, point);
}

void ReleaseContent(sf::RenderWindow&, ViewPoint point) {
    // As recorded when the rows were built; PromptSell checks them again.
    if (const ShopSellRow* row = ReleaseShopRow(g_view, &ShopSellRow::inventoryRow, point, Shown, kPromptSell))
        PromptSell(row->inventoryRow, row->sellIndex, row->itemId);
    MarkSettingsChanged();
}

void DrawContent(sf::RenderTarget& target, float, float) {
    BuildShopSellRows();
    DrawWindowContent(target, BuildShopSellContent());
}
}  // namespace

void BuildShopSellRows() {
    g_view.rows.clear();
    if (!IsWorldStateReceived()) return;
    const ItemSlotList& pack = PlayerInventory();
    for (int32_t r = kFirstItemRow; r <= kLastItemRow; ++r) {
        const ItemSlot& item = pack[static_cast<std::size_t>(r)];
        // Worn items are left out, so they cannot be offered from this page.
        if (item.itemId == 0 || IsRowEquipped(r)) continue;
        // A negative result means the merchant does not buy the item. With several entries for one
        // item the first sets the price, as it does in Shown.
        const int32_t k = FirstShopEntry(ShopSellList(), item.itemId);
        if (k < 0) continue;
        // For an item that does not stack, the count field carries its condition, which ItemName
        // puts into words; a stack passes 0 and is named alone.
        const int32_t count = IsStackable(item.itemId) ? 0 : item.count;
        const auto row = static_cast<int32_t>(g_view.rows.size());
        // Three numbers are in play here. If pack rows 1 and 5 can be sold and row 5 matches sell
        // entry 2, the second line drawn is row 1 with inventoryRow 5 and sellIndex 2.
        g_view.rows.push_back({ItemName(item.itemId, count), PriceText(ShopSellList()[static_cast<std::size_t>(k)].price),
                               r, k, item.itemId, ShopRowHit(g_window.state.x, g_window.state.y, row), {}});
        // Shown reads inventoryRow and itemId, so the row has to be complete before this.
        g_view.rows.back().shown = Shown(g_view.rows.back());
    }
}

const std::vector<ShopSellRow>& GetShopSellRows() { return g_view.rows; }

WindowContent BuildShopSellContent() {
    WindowContent content;
    // Shown is passed along so the page can compare the held row with what it showed at the press.
    AddShopPage(content, kPictures, g_window.state.x, g_window.state.y, g_view, Shown);
    return content;
}

int32_t GetShopSellPressedRow() { return g_view.pressedRow; }

template <>
FramedWindow& FramedWindowRecord<kShopSellWindow>() {
    return g_window;
}
