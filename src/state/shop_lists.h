// What the merchant where the player stands offers (buy list) and buys from
// the player (sell list); the Shop buy and Shop sell windows and their prompts
// read them. Main thread only.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kShopEntryCount = 39;

struct ShopListEntry {
    uint16_t itemId = 0;  // 0 = empty entry
    uint16_t price = 0;   // in gold pieces
};

using ShopList = std::array<ShopListEntry, kShopEntryCount>;

ShopList& ShopBuyList();
ShopList& ShopSellList();
// Every entry item id 0, price 0.
void ClearShopBuyList();
void ClearShopSellList();
