#include "state/shop_lists.h"

namespace {
ShopList g_buyList{};
ShopList g_sellList{};
}  // namespace

ShopList& ShopBuyList() { return g_buyList; }
ShopList& ShopSellList() { return g_sellList; }
void ClearShopBuyList() { g_buyList.fill(ShopListEntry{}); }
void ClearShopSellList() { g_sellList.fill(ShopListEntry{}); }
