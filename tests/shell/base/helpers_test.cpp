/*
 * Checks lower-casing that works byte by byte on ASCII letters, and a millisecond clock that
 * starts low.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/base/clock.h"
#include "shell/base/text_case.h"

TEST(ToLower, LowersAsciiLettersOnly) {
    EXPECT_EQ(ToLower("Hello WORLD"), "hello world");
    const std::string utf8 = "\xC3\x84pfel \xC3\x9C";  // upper-case umlauts stay as they are
    EXPECT_EQ(ToLower(utf8), "\xC3\x84pfel \xC3\x9C");
    // The length 9 keeps the bytes after the embedded NUL; @, [, ` and { border the letter ranges.
    const std::string bytes("A\0Z@[`{\x80\xFF", 9);
    EXPECT_EQ(ToLower(bytes), std::string("a\0z@[`{\x80\xFF", 9));
}

TEST(NowMs, StartsNearZeroAndNeverDecreases) {
    uint64_t last = NowMs();
    EXPECT_LT(last, 60000u);
    for (int i = 0; i < 10000; ++i) {
        const uint64_t now = NowMs();
        ASSERT_GE(now, last);
        last = now;
    }
}
