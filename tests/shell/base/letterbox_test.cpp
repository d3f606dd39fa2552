/*
 * Checks the viewport, in fractions of the window, that centres a picture of a given size in a
 * window of another shape, and that unusable sizes are refused.
 */
#include <gtest/gtest.h>

#include <array>

#include "shell/base/letterbox.h"

TEST(Letterbox, EqualBarsOnTheLongerSide) {
    AreaRect v;
    // The square picture covers 512 of 1024 across, a width of 0.5; the other half splits into two
    // bars of 0.25.
    ASSERT_TRUE(LetterboxViewport(1024, 512, 512, 512, v));
    EXPECT_FLOAT_EQ(v.left, 0.25f);
    EXPECT_FLOAT_EQ(v.top, 0);
    EXPECT_FLOAT_EQ(v.width, 0.5f);
    EXPECT_FLOAT_EQ(v.height, 1);

    ASSERT_TRUE(LetterboxViewport(960, 644, 512, 512, v));
    EXPECT_FLOAT_EQ(v.width, 644.0f / 960.0f);
    EXPECT_FLOAT_EQ(v.left, (1 - 644.0f / 960.0f) / 2);

    ASSERT_TRUE(LetterboxViewport(512, 1024, 512, 512, v));
    EXPECT_FLOAT_EQ(v.left, 0);
    EXPECT_FLOAT_EQ(v.top, 0.25f);
    EXPECT_FLOAT_EQ(v.height, 0.5f);

    ASSERT_TRUE(LetterboxViewport(700, 700, 512, 512, v));
    EXPECT_FLOAT_EQ(v.width, 1);
    EXPECT_FLOAT_EQ(v.height, 1);
}

TEST(Letterbox, ZeroSizesChangeNothing) {
    const AreaRect before{0.1f, 0.2f, 0.3f, 0.4f};
    for (auto [ww, wh, bw, bh] : {std::array<float, 4>{0, 512, 512, 512}, {512, 0, 512, 512}, {512, 512, 0, 512},
                                  {512, 512, 512, -1}}) {
        // Distinct non-zero values make a write before the refusal visible.
        AreaRect v = before;
        EXPECT_FALSE(LetterboxViewport(ww, wh, bw, bh, v));
        EXPECT_EQ(v.left, before.left);
        EXPECT_EQ(v.width, before.width);
    }
}
