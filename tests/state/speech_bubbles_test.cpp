// The speech bubbles' store: each speaker's bubble found by its id however
// many are held, and the expiry that keeps the others in order.
#include "state/speech_bubbles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SpeechBubblesTest : public ::testing::Test {
protected:
    void SetUp() override { ClearSpeechBubbles(); }
    void TearDown() override { ClearSpeechBubbles(); }

    static std::string TextOf(uint16_t speakerId) {
        const SpeechBubble* bubble = FindSpeechBubble(speakerId);
        return bubble == nullptr ? "(none)" : bubble->text;
    }
};

TEST_F(SpeechBubblesTest, EachSpeakerIdFindsItsOwnBubbleThroughEveryChange) {
    // A bubble for every speaker id, each with its id as its text.
    for (uint32_t id = 0; id <= 0xFFFF; ++id)
        SetSpeechBubble(static_cast<uint16_t>(id), std::to_string(id), id % 2 == 0 ? 1000 : 2000);
    ASSERT_EQ(GetSpeechBubbles().size(), 0x10000u);
    for (uint32_t id : {0u, 1u, 12345u, 0xFFFEu, 0xFFFFu}) EXPECT_EQ(TextOf(static_cast<uint16_t>(id)), std::to_string(id));

    // Spoken again: the same bubble, in its place, with the new text.
    SetSpeechBubble(12345, "again", 5000);
    EXPECT_EQ(TextOf(12345), "again");
    EXPECT_EQ(GetSpeechBubbles()[12345].speakerId, 12345);

    // The even ids' bubbles go; the odd ones move up and are still found.
    ExpireSpeechBubbles(1000);
    ASSERT_EQ(GetSpeechBubbles().size(), 0x8000u);
    EXPECT_EQ(TextOf(0), "(none)");
    EXPECT_EQ(TextOf(0xFFFE), "(none)");
    EXPECT_EQ(TextOf(1), "1");
    EXPECT_EQ(TextOf(0xFFFF), "65535");
    EXPECT_EQ(TextOf(12345), "again");

    // A new speaker after the move goes at the end and is found there.
    SetSpeechBubble(2, "new", 9000);
    EXPECT_EQ(GetSpeechBubbles().back().speakerId, 2);
    EXPECT_EQ(TextOf(2), "new");

    ClearSpeechBubbles();
    EXPECT_EQ(TextOf(1), "(none)");
    EXPECT_EQ(TextOf(2), "(none)");
    SetSpeechBubble(1, "after", 100);
    EXPECT_EQ(TextOf(1), "after");
    EXPECT_EQ(GetSpeechBubbles().size(), 1u);
}

TEST_F(SpeechBubblesTest, ALineSpokenAgainOutlivesItsFirstExpiryAndTheOthersGoAtTheirOwn) {
    SetSpeechBubble(7, "first", 1000);
    SetSpeechBubble(8, "other", 3000);
    SetSpeechBubble(7, "later", 5000);  // the earliest expiry seen was 1000
    ExpireSpeechBubbles(1000);
    ASSERT_EQ(GetSpeechBubbles().size(), 2u);
    EXPECT_EQ(GetSpeechBubbles()[0].speakerId, 7);
    ExpireSpeechBubbles(2999);
    EXPECT_EQ(GetSpeechBubbles().size(), 2u);
    ExpireSpeechBubbles(3000);
    ASSERT_EQ(GetSpeechBubbles().size(), 1u);
    EXPECT_EQ(TextOf(7), "later");
    EXPECT_EQ(TextOf(8), "(none)");
    ExpireSpeechBubbles(4999);
    EXPECT_EQ(GetSpeechBubbles().size(), 1u);
    ExpireSpeechBubbles(5000);
    EXPECT_TRUE(GetSpeechBubbles().empty());

    // A bubble that expires sooner than one already held is still taken off at its time.
    SetSpeechBubble(9, "long", 20000);
    ExpireSpeechBubbles(6000);
    SetSpeechBubble(10, "short", 7000);
    ExpireSpeechBubbles(7000);
    ASSERT_EQ(GetSpeechBubbles().size(), 1u);
    EXPECT_EQ(GetSpeechBubbles()[0].speakerId, 9);
}

}  // namespace
