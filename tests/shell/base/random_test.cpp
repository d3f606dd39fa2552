/*
 * Pins the bounded random draw to exact results from seeded engines, so that a change in how raw
 * draws are mapped, or in how many are used up, fails a test. The form that takes no engine is
 * checked against its bounds only.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "shell/base/random.h"

namespace {
// Each call seeds a new engine, so two calls with the same seed start from the same raw sequence
// and can be compared.
std::vector<int32_t> Draws(uint32_t seed, int32_t a, int32_t b, int count) {
    std::mt19937 engine(seed);
    std::vector<int32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(RandomInRangeFrom(engine, a, b));
    return out;
}
}  // namespace

// Expected values worked out independently from MT19937's published
// definition and the multiply-and-reject rule.
TEST(RandomInRange, MatchesMultiplyAndRejectOverSeededEngine) {
    EXPECT_EQ(Draws(12345, 1, 6, 10), (std::vector<int32_t>{6, 6, 2, 1, 2, 1, 2, 5, 4, 4}));
    // Six values again from the same seed, so each result is the one above less 1001: 6 becomes
    // -995, 2 becomes -999 and 1 becomes -1000.
    EXPECT_EQ(Draws(12345, -1000, -995, 5), (std::vector<int32_t>{-995, -995, -999, -1000, -999}));
}

TEST(RandomInRange, WideRangeRejectsAndDrawsAgain) {
    // n = 2^31 + 1: about half of all draws fall under the threshold.
    EXPECT_EQ(Draws(777, -1, std::numeric_limits<int32_t>::max(), 10),
              (std::vector<int32_t>{327842866, 649305884, 133222186, 987542562, 532704077, 1210169401, 1561196950,
                                    1624213244, 1650333067, 833195205}));
    // Ten results took eighteen draws: the engine is where a fresh one is
    // after eighteen.
    std::mt19937 used(777);
    for (int i = 0; i < 10; ++i) RandomInRangeFrom(used, -1, std::numeric_limits<int32_t>::max());
    std::mt19937 fresh(777);
    fresh.discard(18);
    EXPECT_EQ(used(), fresh());
}

TEST(RandomInRange, FullRangeIsOneRawDrawOffsetByTheLowerBound) {
    const int32_t low = std::numeric_limits<int32_t>::min();
    const int32_t high = std::numeric_limits<int32_t>::max();
    std::mt19937 raw(99);
    std::mt19937 engine(99);
    for (int i = 0; i < 5; ++i) {
        const uint32_t draw = static_cast<uint32_t>(raw());
        // The unsigned sum wraps modulo 2^32: draw 0 gives the lowest int32_t and draw 0xFFFFFFFF
        // gives 0x7FFFFFFF, the highest.
        EXPECT_EQ(RandomInRangeFrom(engine, low, high), static_cast<int32_t>(draw + 0x80000000u));
    }
    EXPECT_EQ(Draws(99, high, low, 3), (std::vector<int32_t>{739930753, 955800611, -51202887}));
}

TEST(RandomInRange, EqualBoundsAndSwappedBounds) {
    for (int32_t v : Draws(1, 5, 5, 20)) EXPECT_EQ(v, 5);
    EXPECT_EQ(Draws(2024, 7, 3, 50), Draws(2024, 3, 7, 50));
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = RandomInRange(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
    }
}
