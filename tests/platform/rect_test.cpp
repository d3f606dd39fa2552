/*
 * Checks points on, just inside and just outside a rectangle's edges against the closed and
 * half-open tests, and then which pixel rectangles count as empty.
 */
#include <gtest/gtest.h>

#include "platform/rect.h"

TEST(Rect, ClosedAndHalfOpenDifferOnlyOnTheFarEdges) {
    // Left, top, width and height: the far edges lie at 10 + 85 = 95 and 20 + 26 = 46.
    const AreaRect r{10, 20, 85, 26};
    struct Case {
        float x, y;
        bool closed, halfOpen;
    };
    const Case cases[] = {
        {10, 20, true, true},      // top-left corner
        {95, 46, true, false},     // bottom-right corner
        {95, 30, true, false},     // right edge
        {50, 46, true, false},     // bottom edge
        {94.9f, 45.9f, true, true},
        {9.9f, 30, false, false},
        {50, 19.9f, false, false},
        {95.1f, 30, false, false},
        {50, 46.1f, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContainsClosed(r, c.x, c.y), c.closed) << c.x << "," << c.y;
        EXPECT_EQ(ContainsHalfOpen(r, c.x, c.y), c.halfOpen) << c.x << "," << c.y;
    }
    // The point comes first, then two corners rather than a corner and a size, so x = 396 is still
    // inside and 397 is not.
    EXPECT_TRUE(InClosedArea(311, 297, 311, 271, 396, 297));
    EXPECT_TRUE(InClosedArea(396, 271, 311, 271, 396, 297));
    EXPECT_FALSE(InClosedArea(397, 280, 311, 271, 396, 297));
    EXPECT_FALSE(InClosedArea(310.5f, 280, 311, 271, 396, 297));
}

TEST(Rect, EmptyPictureRectangles) {
    EXPECT_TRUE(IsEmptyRect(PixelRect{}));
    EXPECT_TRUE(IsEmptyRect(PixelRect{5, 5, 0, 10}));
    EXPECT_TRUE(IsEmptyRect(PixelRect{5, 5, 10, 0}));
    // A negative size counts as empty too.
    EXPECT_TRUE(IsEmptyRect(PixelRect{5, 5, -3, 10}));
    EXPECT_FALSE(IsEmptyRect(PixelRect{0, 0, 1, 1}));
}
