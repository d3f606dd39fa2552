/*
 * Lays out the page that the shop windows share and tests points against its rows. Drawing and hit
 * areas both get a row's height from RowTop, so a change to the pitch or the gold line moves them
 * together.
 */
#include "ui/shop_page.h"

#include "data/layout_rects.h"
#include "shell/base/feedback.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "ui/list_buttons.h"
#include "ui/window_chrome.h"
#include "ui/window_content.h"
#include "ui/window_frame.h"

namespace {
constexpr float kLeft = 6;
constexpr float kGoldLineTop = 56;
constexpr float kRowPitch = 13;
constexpr float kIconSize = 12;
constexpr float kNameLeft = kLeft + kIconSize + 2;
constexpr float kRightMargin = 6;

// The + 1 leaves the first line to the gold: row 0 starts 69 units below the window's top, row 2
// at 95.
float RowTop(float windowY, int32_t row) { return windowY + kGoldLineTop + kRowPitch * static_cast<float>(row + 1); }
float RightEdge(float x) { return x + kShopPageWidth - kRightMargin; }
}  // namespace

std::string PriceText(uint32_t amount) { return std::to_string(amount) + " gp"; }

// Rows are 13 apart but the area is 12 high, so the 1 unit gap between two rows belongs to
// neither.
WindowRect ShopRowHit(float windowX, float windowY, int32_t row) {
    return {windowX + kLeft, RowTop(windowY, row), kShopPageWidth - 2 * kLeft, kIconSize};
}

bool IsOnShopRowHit(int32_t index, const WindowRect& hit, ViewPoint point) {
    return index >= 0 && hit.width > 0 && RectContains(hit, point);
}

void CancelPressAtAnotherPrice(int32_t promptKind) { ShowClientNotice(PromptCancelNotice(promptKind)); }

void AddShopPageFrame(WindowContent& content, const ShopPagePictures& pictures, float x, float y) {
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kStandardBodyPart), x, y + kTitleBarHeight);
    // Drawn at the same position as the body, so it must come after it to stay visible.
    content.Picture(SHEET_HEADERS, WindowPartRect(pictures.headerPart), x, y + kTitleBarHeight);
    AddGoldLine(content, x, y + kGoldLineTop);
}

void AddGoldLine(WindowContent& content, float x, float top) {
    const sf::Color colour = ContentInk(GetPlayerState().isGhost);
    // The gold is read from the first inventory slot.
    const ItemSlot& gold = PlayerInventory()[0];
    content.Text("Gold Pieces:", x + kLeft, top, colour);
    content.Text(PriceText(ReadGoldSlot(gold)), RightEdge(x), top, colour, false, TextAnchor::Right);
}

void AddShopPageRow(WindowContent& content, const ShopPagePictures& pictures, float x, float y, int32_t row,
                    const std::string& name, const std::string& price, bool pressed) {
    const sf::Color colour = ContentInk(GetPlayerState().isGhost);
    const float top = RowTop(y, row);
    // Being pressed changes only the icon; name and price keep their place and colour.
    AddStripButton(content, pressed ? pictures.pressedRowIcon : pictures.rowIcon, x + kLeft, top);
    content.Text(name, x + kNameLeft, top, colour);
    content.Text(price, RightEdge(x), top, colour, false, TextAnchor::Right);
}
