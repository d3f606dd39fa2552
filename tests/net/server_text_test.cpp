// The bound on the texts of server messages: at most 4096 bytes, cut where
// no UTF-8 sequence is split, whether the text is popped from a message or
// an array of them; shorter texts come through unchanged.
#include "net/server_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string Filler(std::size_t bytes) { return std::string(bytes, 'a'); }

const std::string kTwoBytes = "\xC3\xA9";            // é
const std::string kThreeBytes = "\xE2\x82\xAC";      // €
const std::string kFourBytes = "\xF0\x9F\x90\x89";   // a dragon
const std::string kStray = "\x80";                   // a continuation byte that belongs to nothing

struct Case {
    const char* what;
    std::string text;
    std::size_t kept;  // bytes of the text that stay
};

std::vector<Case> Cases() {
    return {
        {"empty", "", 0},
        {"ordinary", "Welcome to Drevin.", 18},
        {"exactly 4 KiB", Filler(4096), 4096},
        {"one byte over", Filler(4097), 4096},
        {"16 MiB", Filler(16u << 20), 4096},
        {"a two-byte sequence ending at the bound", Filler(4094) + kTwoBytes + "b", 4096},
        {"a two-byte sequence across the bound", Filler(4095) + kTwoBytes, 4095},
        {"a three-byte sequence ending at the bound", Filler(4093) + kThreeBytes + "b", 4096},
        {"a three-byte sequence one byte over", Filler(4094) + kThreeBytes, 4094},
        {"a three-byte sequence two bytes over", Filler(4095) + kThreeBytes, 4095},
        {"a four-byte sequence ending at the bound", Filler(4092) + kFourBytes + "b", 4096},
        {"a four-byte sequence three bytes over", Filler(4093) + kFourBytes, 4093},
        {"a four-byte sequence starting just past the bound", Filler(4096) + kFourBytes, 4096},
        {"a whole sequence before stray bytes at the bound", Filler(4094) + kTwoBytes + kStray + kStray, 4096},
        {"only stray bytes around the bound", Filler(4090) + std::string(10, '\x80'), 4096},
        {"a lead byte already without its continuation stays as it came", Filler(4095) + "\xC3" + "b", 4096},
    };
}

TEST(ServerText, TextsAreCutTo4KiBWithoutSplittingACodePoint) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoundServerText(c.text), c.text.substr(0, c.kept));

        NetworkMessage message(0);
        message.PushU8(9);
        message.PushString(c.text);
        EXPECT_EQ(PopServerText(message), c.text.substr(0, c.kept));
        EXPECT_EQ(message.PopU8(), 9);  // the whole field was taken off the body
    }
}

TEST(ServerText, AnArrayKeepsItsFirstTextsEachBounded) {
    std::vector<std::string> written;
    NetworkMessage message(0);
    message.PushU8(9);
    for (const Case& c : Cases()) {
        message.PushString(c.text);
        written.push_back(c.text);
    }
    message.PushU32(static_cast<uint32_t>(written.size()));
    const std::vector<std::string> kept = PopServerTexts(message, written.size() - 1);
    ASSERT_EQ(kept.size(), written.size() - 1);
    const std::vector<Case> cases = Cases();
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], cases[i].text.substr(0, cases[i].kept)) << cases[i].what;
    EXPECT_EQ(message.PopU8(), 9);

    // An array of millions of empty texts keeps no more than asked for.
    NetworkMessage many(0);
    many.body.assign(4u * 1000000, 0);
    many.PushU32(1000000);
    EXPECT_EQ(PopServerTexts(many, 7), std::vector<std::string>(7));
    EXPECT_EQ(many.Length(), 0u);
}

}  // namespace
