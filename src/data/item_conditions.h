// The scale of the condition or charges value that an item which does not
// stack keeps in place of a count.
#pragma once

#include <cstdint>

struct ItemConditionScale {
    int32_t limit = -1;         // highest value of the normal range; -1 = the default scale
    int32_t extraRange = -1;    // size of the raised range above limit + 1
    int32_t divisor = -1;       // units per displayed step within the normal range
    int32_t divisorAbove = -1;  // units per displayed step above the limit
};

// The default scale: normal 0 to 127, raised 128 to 255, 12 units per step.
inline constexpr int32_t kDefaultConditionLimit = 127;
inline constexpr int32_t kDefaultConditionRaisedTop = 255;
inline constexpr int32_t kDefaultConditionDivisor = 12;

// Fills the table; called once at start-up, after BuildItemTypeTable.
void InitItemConditionTable();

// The scale of an item type. Ids arrive from the server as 16-bit numbers:
// an id outside 0 to 6999 reads as the default scale.
const ItemConditionScale& GetItemConditionScale(int itemId);

// The condition a new piece of the item comes in, as a merchant's list
// names it: the top of its normal range (127 on the default scale).
int32_t NewItemCondition(int itemId);

// The displayed condition step of a value of 0 or more on the item's scale
// (the "+n" of item names). A raised value on the default scale counts from
// 128, on a table scale from limit + 1.
int32_t ItemConditionStep(const ItemConditionScale& scale, int32_t value);

// numerator / denominator with both operands in single precision and the
// quotient truncated toward zero, as the server's own item names compute it;
// 0 for a zero denominator.
int32_t ConditionQuotient(int32_t numerator, int32_t denominator);

// True when the value lies in the raised range of the scale.
bool IsRaisedCondition(const ItemConditionScale& scale, int32_t value);
