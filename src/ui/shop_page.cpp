#include "ui/shop_page.h"

#include "actions/item_lists.h"
#include "data/layout_rects.h"
#include "state/game_state.h"
#include "ui/list_buttons.h"
#include "ui/window_content.h"
#include "ui/window_frame.h"

namespace {
constexpr float kLeft = 6;
constexpr float kGoldLineTop = 56;
constexpr float kRowPitch = 13;
constexpr float kIconSize = 12;
constexpr float kNameLeft = kLeft + kIconSize + 2;
constexpr float kRightMargin = 6;

bool Hits(const ShopPageRowHit& row, ViewPoint point) {
    return row.listed && row.hit.width > 0 && RectContains(row.hit, point);
}
}  // namespace

std::string PriceText(uint32_t amount) { return std::to_string(amount) + " gp"; }

float ShopRowTop(float windowY, int32_t row) { return windowY + kGoldLineTop + kRowPitch * static_cast<float>(row + 1); }

WindowRect ShopRowHit(float windowX, float windowY, int32_t row) {
    return {windowX + kLeft, ShopRowTop(windowY, row), kShopPageWidth - 2 * kLeft, kIconSize};
}

void AddShopPage(WindowContent& content, const ShopPagePictures& pictures, float x, float y,
                 const std::vector<std::string>& names, const std::vector<std::string>& prices, int32_t pressedRow) {
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kStandardBodyPart), x, y + kTitleBarHeight);
    content.Picture(SHEET_HEADERS, WindowPartRect(pictures.headerPart), x, y + kTitleBarHeight);
    const sf::Color colour = ContentInk(GetPlayerState().isGhost);
    const float right = x + kShopPageWidth - kRightMargin;
    const ItemSlot& gold = PlayerInventory()[0];
    content.Text("Gold Pieces:", x + kLeft, y + kGoldLineTop, colour);
    content.Text(PriceText(DecodeGold(gold.itemId, gold.count)), right, y + kGoldLineTop, colour, false,
                 TextAnchor::Right);
    for (std::size_t k = 0; k < names.size(); ++k) {
        const float top = ShopRowTop(y, static_cast<int32_t>(k));
        const bool pressed = static_cast<int32_t>(k) == pressedRow;
        AddStripButton(content, pressed ? pictures.pressedRowIcon : pictures.rowIcon, x + kLeft, top);
        content.Text(names[k], x + kNameLeft, top, colour);
        content.Text(prices[k], right, top, colour, false, TextAnchor::Right);
    }
}

int32_t ShopRowAt(const std::vector<ShopPageRowHit>& rows, ViewPoint point) {
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (Hits(rows[k], point)) return static_cast<int32_t>(k);
    return -1;
}

bool IsOnShopRow(const std::vector<ShopPageRowHit>& rows, int32_t row, ViewPoint point) {
    return row >= 0 && row < static_cast<int32_t>(rows.size()) && Hits(rows[static_cast<std::size_t>(row)], point);
}
