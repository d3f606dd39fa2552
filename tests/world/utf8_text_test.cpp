// Server texts may be malformed UTF-8: decoding never reads past the end and
// turns each malformed piece into one code point 0.
#include "world/utf8_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// An sf::String holds one 32-bit value per code point, so comparing the vectors checks the number
// of code points as well as their values.
std::vector<uint32_t> CodePoints(const std::string& bytes) {
    const sf::String text = ToSfString(bytes);
    return std::vector<uint32_t>(text.begin(), text.end());
}

TEST(Utf8Text, DecodesWellFormedAndMalformedTexts) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<uint32_t> codePoints;
    };
    // E2 82 AC joins the bits 2, 02 and 2C to 0x20AC. A surrogate's three bytes give a single 0,
    // not three, and decoding resumes at the z. "\xE2" and "A" are separate literals because the A
    // would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"plain", "ab", {'a', 'b'}},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE9, 0x20AC, 0x1F600}},
        {"cut after the lead byte", "a\xE2", {'a', 0}},
        {"cut after one continuation", "a\xE2\x82", {'a', 0}},
        {"cut four-byte sequence", "\xF0\x9F\x98", {0}},
        {"a broken sequence keeps the byte that broke it", "\xE2" "A" "b", {0, 'A', 'b'}},
        {"stray continuation byte", "\x80z", {0, 'z'}},
        {"no sequence starts with FF", "\xFFz", {0, 'z'}},
        {"surrogate", "\xED\xA0\x80z", {0, 'z'}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {0}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CodePoints(c.bytes), c.codePoints) << c.what;
}

TEST(Utf8Text, EncodesBackAndCountsBytes) {
    const std::string text = "z\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(ToUtf8String(ToSfString(text)), text);
    // 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(Utf8Size(ToSfString(text)), text.size());
    // A lone surrogate has no UTF-8 form: it is left out, and the byte count leaves it out too.
    sf::String unwritable;
    unwritable += sf::Uint32{0xD800};
    unwritable += sf::Uint32{'a'};
    EXPECT_EQ(ToUtf8String(unwritable), "a");
    EXPECT_EQ(Utf8Size(unwritable), 1u);
}
}  // namespace
