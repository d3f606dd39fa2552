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
// The first entry (0 to 38) of the list that holds the item; -1 when none
// does. The shop pages show an item at this entry's price, and a purchase
// or a sale is made at it.
int32_t FirstShopEntry(const ShopList& list, int32_t itemId);
// That entry's price; -1 when no entry holds the item.
int32_t FirstShopPrice(const ShopList& list, int32_t itemId);
// Every entry item id 0, price 0.
void ClearShopBuyList();
void ClearShopSellList();
