/*
 * Gives each item type a scale for its condition value and works out displayed steps from it.
 * InitItemConditionTable first sets every type to the default scale and then overwrites the listed
 * id ranges. Callers fetch a scale by item id and pass it to the step and raised-range functions,
 * which do not look at the table themselves.
 */
#include "data/item_conditions.h"

#include <array>
#include <cstddef>

#include "data/item_type.h"

namespace {

// Both ends are included: 966 to 968 covers three ids. An id listed twice would take the later
// row.
struct ChargedScaleRange {
    int firstId;
    int lastId;
    ItemConditionScale scale;
};

// The magic rings that keep charges and the four charms; every other type,
// the other rings included, uses the default scale.
constexpr ChargedScaleRange kChargedScales[] = {
    {946, 947, {2000, 4000, 190, 380}},
    {948, 948, {3000, 6000, 280, 570}},
    {949, 949, {5000, 10000, 470, 950}},
    {950, 950, {10000, 20000, 950, 1900}},
    {951, 962, {2000, 4000, 190, 380}},
    {963, 963, {2100, 4400, 200, 418}},
    {964, 964, {2300, 4800, 219, 456}},
    {965, 965, {2500, 5300, 238, 504}},
    {966, 968, {500, 1000, 47, 94}},
    {972, 974, {2000, 4000, 190, 380}},
    {975, 975, {3000, 6000, 280, 570}},
    {976, 976, {5000, 10000, 470, 950}},
    {977, 977, {10000, 20000, 950, 1900}},
    {984, 984, {1000, 2000, 95, 190}},
    {985, 985, {100, 200, 10, 20}},
    {986, 986, {1000, 2000, 95, 190}},
    {987, 987, {100, 200, 10, 20}},
};

std::array<ItemConditionScale, kItemTypeCount> g_conditionScales;
const ItemConditionScale kDefaultScale{};

}  // namespace

void InitItemConditionTable() {
    g_conditionScales.fill(ItemConditionScale{});
    for (const ChargedScaleRange& range : kChargedScales) {
        for (int id = range.firstId; id <= range.lastId; ++id) {
            // Written without a bounds check, so each listed id must stay below kItemTypeCount.
            g_conditionScales[static_cast<std::size_t>(id)] = range.scale;
        }
    }
}

const ItemConditionScale& GetItemConditionScale(int itemId) {
    if (itemId < 0 || itemId >= kItemTypeCount) return kDefaultScale;
    return g_conditionScales[static_cast<std::size_t>(itemId)];
}

int32_t NewItemCondition(int itemId) {
    const int32_t limit = GetItemConditionScale(itemId).limit;
    return limit == -1 ? kDefaultConditionLimit : limit;
}

int32_t ConditionQuotient(int32_t numerator, int32_t denominator) {
    if (denominator == 0) return 0;  // no scale of the table has one; guards a bad record
    return static_cast<int32_t>(static_cast<float>(numerator) / static_cast<float>(denominator));
}

bool IsRaisedCondition(const ItemConditionScale& scale, int32_t value) {
    // The -1 has to be handled before the comparison below, or every value from 0 up would count
    // as raised.
    if (scale.limit == -1) return value > kDefaultConditionLimit;
    return value > scale.limit;
}

int32_t ItemConditionStep(const ItemConditionScale& scale, int32_t value) {
    if (scale.limit == -1) {
        // The raised range starts again at step 0: 128 becomes 0, and 140 becomes 12, which is
        // step 1.
        if (value > kDefaultConditionLimit) value -= kDefaultConditionLimit + 1;
        return ConditionQuotient(value, kDefaultConditionDivisor);
    }
    if (value > scale.limit) {
        // With limit 2000 and divisorAbove 380, the value 2001 gives step 0 and 2381 gives step 1.
        return ConditionQuotient(value - scale.limit - 1, scale.divisorAbove);
    }
    return ConditionQuotient(value, scale.divisor);
}
