#include "data/item_type.h"
#include <cstddef>

namespace {
std::array<ItemType, kItemTypeCount> g_itemTypes;
const ItemType kUndefinedItemType{};
}  // namespace

void BuildItemTypeTable() { g_itemTypes.fill(ItemType{}); }

const ItemType& GetItemType(int itemId) {
    if (itemId < 0 || itemId >= kItemTypeCount) return kUndefinedItemType;
    return g_itemTypes[static_cast<std::size_t>(itemId)];
}
