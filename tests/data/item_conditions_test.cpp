/*
 * Checks how an item's stored condition value becomes a step and a normal or raised state.
 * GetItemConditionScale picks a scale by id, and ItemConditionStep and IsRaisedCondition then read
 * a value against it. A scale holding -1 in its four fields is the default one, which works
 * without a table entry. Tests that look up a scale use the fixture, because
 * InitItemConditionTable has to fill the table first. The step tests that build their own scale or
 * call ConditionQuotient directly do without it.
 */
#include "data/item_conditions.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

class ItemConditionTableTest : public ::testing::Test {
protected:
    void SetUp() override { InitItemConditionTable(); }
};

// All four fields must be -1. A scale with even one field set counts as the item's own.
bool IsDefaultScale(const ItemConditionScale& s) {
    return s.limit == -1 && s.extraRange == -1 && s.divisor == -1 && s.divisorAbove == -1;
}

TEST_F(ItemConditionTableTest, ThirtyThreeChargedTypesHaveScalesOfTheirOwn) {
    int own = 0;
    for (int id = 0; id < 7000; ++id) {
        if (!IsDefaultScale(GetItemConditionScale(id))) ++own;
    }
    // The total catches an entry added or lost anywhere in the table. The test below spells out 21
    // of these scales, so the other twelve are guarded by this count alone.
    EXPECT_EQ(own, 33);
    // The plain rings between the charged ones stay on the default scale.
    for (int id : {969, 970, 971, 978, 979, 980, 983, 988, 0, 1, 4000}) {
        EXPECT_TRUE(IsDefaultScale(GetItemConditionScale(id))) << id;
    }
}

TEST_F(ItemConditionTableTest, ScalesOfTheChargedRingsAndCharms) {
    struct Row {
        int id;
        ItemConditionScale scale;
    };
    const std::vector<Row> rows = {
        {946, {2000, 4000, 190, 380}},   {947, {2000, 4000, 190, 380}},   {948, {3000, 6000, 280, 570}},
        {949, {5000, 10000, 470, 950}},  {950, {10000, 20000, 950, 1900}}, {951, {2000, 4000, 190, 380}},
        {962, {2000, 4000, 190, 380}},   {963, {2100, 4400, 200, 418}},   {964, {2300, 4800, 219, 456}},
        {965, {2500, 5300, 238, 504}},   {966, {500, 1000, 47, 94}},      {968, {500, 1000, 47, 94}},
        {972, {2000, 4000, 190, 380}},   {974, {2000, 4000, 190, 380}},   {975, {3000, 6000, 280, 570}},
        {976, {5000, 10000, 470, 950}},  {977, {10000, 20000, 950, 1900}}, {984, {1000, 2000, 95, 190}},
        {985, {100, 200, 10, 20}},       {986, {1000, 2000, 95, 190}},    {987, {100, 200, 10, 20}},
    };
    for (const Row& row : rows) {
        const ItemConditionScale& s = GetItemConditionScale(row.id);
        // Comparing the fields as tuples checks all four at once, and the streamed id tells which
        // row failed.
        EXPECT_EQ(std::tie(s.limit, s.extraRange, s.divisor, s.divisorAbove),
                  std::tie(row.scale.limit, row.scale.extraRange, row.scale.divisor, row.scale.divisorAbove))
            << row.id;
    }
}

TEST_F(ItemConditionTableTest, IdsOutsideTheTableReadTheDefaultScale) {
    // 7946 is ring 946 plus the table size of 7000, so a lookup that wrapped the id would return
    // the ring's own scale instead of the default.
    for (int id : {-1, -65536, 7000, 7946, 65535, 1 << 20}) {
        EXPECT_TRUE(IsDefaultScale(GetItemConditionScale(id))) << id;
    }
}

TEST(ItemConditionStepTest, DefaultScaleCountsTwelveUnitsPerStepInBothRanges) {
    const ItemConditionScale def{};
    // The normal range ends at 127 and counting starts again at 128. So 127 / 12 gives 10, 139
    // gives (139 - 128) / 12 = 0, and 140 is the first raised value to reach step 1.
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {11, 0},  {12, 1}, {127, 10},
                                                    {128, 0}, {139, 0}, {140, 1}, {255, 10}};
    for (auto [value, step] : cases) EXPECT_EQ(ItemConditionStep(def, value), step) << value;
    EXPECT_FALSE(IsRaisedCondition(def, 127));
    EXPECT_TRUE(IsRaisedCondition(def, 128));
}

TEST_F(ItemConditionTableTest, TableScaleCountsFromTheLimitAboveIt) {
    const ItemConditionScale& ring = GetItemConditionScale(946);
    // Up to the limit of 2000 the divisor is 190, so 1900 and 2000 both give 10. Above it the
    // count starts at limit + 1 with divisor 380: 2380 gives 379 / 380 = 0 and 2381 gives 380 /
    // 380 = 1.
    const std::vector<std::pair<int, int>> cases = {{1900, 10}, {2000, 10}, {2001, 0}, {2380, 0}, {2381, 1}};
    for (auto [value, step] : cases) EXPECT_EQ(ItemConditionStep(ring, value), step) << value;
    EXPECT_FALSE(IsRaisedCondition(ring, 2000));
    EXPECT_TRUE(IsRaisedCondition(ring, 2001));
    // Its repair reaches limit + 1 + extraRange for a raised value.
    EXPECT_EQ(ring.limit + 1 + ring.extraRange, 6001);
}

TEST(ItemConditionStepTest, DivisionGoesThroughSinglePrecisionAndTruncates) {
    EXPECT_EQ(ConditionQuotient(23, 12), 1);
    EXPECT_EQ(ConditionQuotient(-23, 12), -1);  // toward zero
    // 16777217 has no single-precision form: it reads as 16777216.
    EXPECT_EQ(ConditionQuotient(16777217, 16777216), 1);
    // 16777215 is exact in single precision and the quotient stays just below one, so truncation
    // gives 0 where rounding would give 1.
    EXPECT_EQ(ConditionQuotient(16777215, 16777216), 0);
    // A zero divisor has to be caught before the conversion, since 5 / 0 in floating point is
    // infinity and has no int value.
    EXPECT_EQ(ConditionQuotient(5, 0), 0);
}

}  // namespace
