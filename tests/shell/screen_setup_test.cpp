/*
 * Checks ComputeScreenSetup against a table of modes and desktop sizes, and CursorShown by itself
 * for modes 0 to 4 with and without focus.
 */
#include <gtest/gtest.h>

#include "shell/screen_setup.h"

namespace {
// The first four fields are passed to the call and the others are compared with its result.
struct SetupCase {
    uint8_t mode;
    int32_t desktopWidth, desktopHeight;
    bool lastFocus;
    bool known, resetFirst, cursorShown;
    int32_t width, height, x, y;
};
}  // namespace

// A place is half of what the window leaves free: (1920 - 512) / 2 = 704. A desktop of 1921 gives
// 704.5, cut to the same 704. With 509 the half is -1.5 and -1 is expected, where rounding down
// would give -2.
TEST(ScreenSetup, TableForGivenDesktops) {
    // The login background here is 512 x 512.
    const SetupCase cases[] = {
        {2, 1920, 1080, true, true, false, false, 1920, 1080, 0, 0},
        {2, 1920, 1080, false, true, false, true, 1920, 1080, 0, 0},
        {1, 1920, 1080, true, true, true, true, 512, 512, 704, 284},
        {1, 1921, 1081, false, true, true, true, 512, 512, 704, 284},
        {3, 1920, 1080, true, true, false, true, 960, 644, 480, 218},
        // Windows larger than the desktop get negative places, rounded toward zero.
        {3, 800, 600, true, true, false, true, 960, 644, -80, -22},
        {3, 799, 599, true, true, false, true, 960, 644, -80, -22},
        {1, 511, 300, true, true, true, true, 512, 512, 0, -106},
        {1, 509, 301, true, true, true, true, 512, 512, -1, -105},
        // Other modes only clear the keys.
        {0, 1920, 1080, true, false, false, true, 0, 0, 0, 0},
        {4, 1920, 1080, true, false, false, true, 0, 0, 0, 0},
        {255, 1920, 1080, false, false, false, true, 0, 0, 0, 0},
    };
    for (const SetupCase& c : cases) {
        const ScreenSetup s = ComputeScreenSetup(c.mode, c.desktopWidth, c.desktopHeight, 512, 512, c.lastFocus);
        // The mode is turned into an int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " desktop " << c.desktopWidth << "x"
                                        << c.desktopHeight);
        EXPECT_EQ(s.known, c.known);
        EXPECT_EQ(s.resetSessionFirst, c.resetFirst);
        EXPECT_EQ(s.cursorShown, c.cursorShown);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.x, c.x);
        EXPECT_EQ(s.y, c.y);
    }
}

TEST(ScreenSetup, CursorRule) {
    // Of the modes tried here, only 2 hides the cursor, and only with the focus.
    EXPECT_FALSE(CursorShown(2, true));
    EXPECT_TRUE(CursorShown(2, false));
    for (uint8_t mode : {0, 1, 3, 4})
        for (bool focused : {false, true}) EXPECT_TRUE(CursorShown(mode, focused));
}
