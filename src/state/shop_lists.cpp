/*
 * Keeps the two merchant lists as fixed arrays and searches them from the front, so when two
 * entries hold the same item the lower index decides the price.
 */
#include "state/shop_lists.h"

namespace {
ShopList g_buyList{};
ShopList g_sellList{};
}  // namespace

ShopList& ShopBuyList() { return g_buyList; }
ShopList& ShopSellList() { return g_sellList; }

// Empty entries hold item id 0, so a search for 0 gives the first empty entry and not -1.
int32_t FirstShopEntry(const ShopList& list, int32_t itemId) {
    for (int32_t k = 0; k < kShopEntryCount; ++k)
        if (list[static_cast<std::size_t>(k)].itemId == itemId) return k;
    return -1;
}

int32_t FirstShopPrice(const ShopList& list, int32_t itemId) {
    const int32_t k = FirstShopEntry(list, itemId);
    return k < 0 ? -1 : list[static_cast<std::size_t>(k)].price;
}

void ClearShopBuyList() { g_buyList.fill(ShopListEntry{}); }
void ClearShopSellList() { g_sellList.fill(ShopListEntry{}); }
