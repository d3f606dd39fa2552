#pragma once
// What the shop buy and shop sell windows share: the page with the player's
// gold at the top and, below it, one row per offer with its icon, name and
// price in gold pieces; and the click on a row, which counts when the left
// button is pressed and released on the same row as last drawn.
// Geometry in UI units. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "ui/window_chrome.h"
#include "ui/window_id.h"

struct WindowContent;

inline constexpr float kShopPageWidth = 238;

// A row of the page: hit is where it was last drawn, all 0 until then.
struct ShopPageRowHit {
    bool listed = false;  // the row's list index (or pack row) is 0 or more
    WindowRect hit;
};

struct ShopPagePictures {
    int headerPart = 0;  // a window part of the "headers" sheet
    int rowIcon = 0;     // button strip pictures
    int pressedRowIcon = 0;
};

// "<amount> gp".
std::string PriceText(uint32_t amount);
// The top of row k (below the gold line) of a page at y, and its hit area.
float ShopRowTop(float windowY, int32_t row);
WindowRect ShopRowHit(float windowX, float windowY, int32_t row);

// The body and header pictures, the gold line and the rows.
void AddShopPage(WindowContent& content, const ShopPagePictures& pictures, float x, float y,
                 const std::vector<std::string>& names, const std::vector<std::string>& prices, int32_t pressedRow);

// The first row that the point is on, -1 none.
int32_t ShopRowAt(const std::vector<ShopPageRowHit>& rows, ViewPoint point);
// Whether the point is still on row `row` (which must exist and be listed).
bool IsOnShopRow(const std::vector<ShopPageRowHit>& rows, int32_t row, ViewPoint point);
