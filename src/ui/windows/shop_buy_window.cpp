/*
 * Lists the merchant's offers and turns a click on one into a purchase prompt. Each drawing
 * refills the rows from the buy list and then lays out the page from them. A press marks a row,
 * and the release asks for the purchase only if the shared shop-page code still returns that row.
 * Hiding or closing the page also ends a purchase question that is still open.
 */
#include "ui/windows/shop_buy_window.h"

#include "actions/prompt_clicks.h"
#include "actions/prompts.h"
#include "data/item_conditions.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "state/settings_in_force.h"
#include "state/shop_lists.h"
#include "ui/shop_page.h"
#include "ui/window_frame.h"

namespace {
constexpr ShopPagePictures kPictures{4, 3, 21};  // "headers" (0, 156, 238, 39)

ShopPageView<ShopBuyRow> g_view;

void ResetView();
void LetGoOfTheRow();
void EndTheQuestionOnHiding(bool show);
void CloseByButton();
void PressContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void DrawContent(sf::RenderTarget& target, float x, float y);

FramedWindow g_window{
    .id = kShopBuyWindow,
    .settingsWindow = kShopBuySettingsWindow,
    .title = {.text = "Buy"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 50},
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

// A purchase asked on the page ends with the page, however it closes.
void EndTheQuestionOnHiding(bool show) {
    if (!show) EndQuestionOfClosingPage(kPromptBuy);
}

// The held row and the question are dealt with before the frame closes the window.
void CloseByButton() {
    LetGoOfTheRow();
    EndQuestionOfClosingPage(kPromptBuy);
    CloseFramedWindowByButton(g_window);
}

// The buy-list entry, the item it offers now and its price.
RowShown Shown(const ShopBuyRow& row) {
    // Reads the list as it is now, not as it was when the row was built. If entry 4 goes from 10
    // to 12 gold, this gives 12 while row.shown still holds 10, which reveals the change.
    const ShopListEntry& entry = ShopBuyList()[static_cast<std::size_t>(row.listIndex)];
    return {row.listIndex, entry.itemId, entry.price};
}

// The member pointer tells the shared template which field identifies a row in this kind of shop.
void PressContent(sf::RenderWindow&, ViewPoint point) { PressShopRow(g_view, &ShopBuyRow::listIndex, point); }

void ReleaseContent(sf::RenderWindow&, ViewPoint point) {
    // The item the list offers now at the row's entry.
    if (const ShopBuyRow* row = ReleaseShopRow(g_view, &ShopBuyRow::listIndex, point, Shown, kPromptBuy))
        PromptBuy(ShopBuyList()[static_cast<std::size_t>(row->listIndex)].itemId);
    // Runs whether or not a purchase was asked for.
    MarkSettingsChanged();
}

void DrawContent(sf::RenderTarget& target, float, float) {
    BuildShopBuyRows();
    DrawWindowContent(target, BuildShopBuyContent());
}

// A stack is named by its singular, an item with a condition as new.
int32_t OfferNameCount(int itemId) {
    return IsStackable(itemId) ? 0 : NewItemCondition(itemId);
}
}  // namespace

void BuildShopBuyRows() {
    g_view.rows.clear();
    if (!IsWorldStateReceived()) return;
    const ShopList& list = ShopBuyList();
    for (int32_t i = 0; i < kShopEntryCount; ++i) {
        const ShopListEntry& entry = list[static_cast<std::size_t>(i)];
        // Empty entries leave no gap. With only entries 0 and 2 filled, rows 0 and 1 carry
        // listIndex 0 and 2, so the list must be read through listIndex and never by row number.
        if (entry.itemId == 0) continue;
        // Taken before the row is added, so it is the index the new row gets and its hit area lies
        // where it is drawn.
        const auto k = static_cast<int32_t>(g_view.rows.size());
        g_view.rows.push_back({ItemName(entry.itemId, OfferNameCount(entry.itemId)), PriceText(entry.price), i,
                               ShopRowHit(g_window.state.x, g_window.state.y, k), {}});
        // Filled in afterwards because Shown needs a row whose listIndex is already set.
        g_view.rows.back().shown = Shown(g_view.rows.back());
    }
}

const std::vector<ShopBuyRow>& GetShopBuyRows() { return g_view.rows; }

WindowContent BuildShopBuyContent() {
    WindowContent content;
    AddShopPage(content, kPictures, g_window.state.x, g_window.state.y, g_view, Shown);
    return content;
}

int32_t GetShopBuyPressedRow() { return g_view.pressedRow; }

template <>
FramedWindow& FramedWindowRecord<kShopBuyWindow>() {
    return g_window;
}
