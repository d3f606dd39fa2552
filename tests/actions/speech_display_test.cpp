// The speech display: the line in the text log with the speaker's name in
// front, and one bubble per speaker holding the latest words for 8 s.
#include "actions/speech_display.h"
#include "state/object_names.h"
#include "state/speech_bubbles.h"

#include <gtest/gtest.h>

#include "shell/base/clock.h"
#include "state/game_state.h"
#include "state/object_names.h"
#include "support/feedback_recorder.h"
#include "support/world_state_fixture.h"

namespace {

class SpeechDisplay : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        ClearSpeechBubbles();
        ClearObjectNames();
    }
    void TearDown() override {
        ClearSpeechBubbles();
        ClearObjectNames();
        WorldStateTest::TearDown();
    }
    FeedbackRecorder feedback_;
};

TEST_F(SpeechDisplay, CreaturesSpeakUnderTheirSpeciesName) {
    struct Case {
        uint8_t kind;
        const char* line;
    };
    for (const Case& c : {Case{3, "(Gaper): grr"}, Case{0, "(Unknown Creature): grr"},
                          Case{120, "(Unknown Creature): grr"}}) {
        feedback_.Clear();
        ShowSpeech(40, c.kind, "grr");
        ASSERT_EQ(feedback_.LogLines().size(), 1u) << int(c.kind);
        EXPECT_EQ(feedback_.LogLines()[0].text, c.line);
        EXPECT_EQ(feedback_.LogLines()[0].kind, 0);  // a speech line
    }
}

TEST_F(SpeechDisplay, APlayerIsNamedOnceTheNameIsKnown) {
    // The player with creature id 12 stands on cell 30 under key 0xBEEF.
    GetVisibleCells().creatureId[30] = 12;
    GetVisibleCells().creatureKey[30] = 0xBEEF;
    EXPECT_EQ(VisibleObjectKey(12), 0xBEEFu);
    EXPECT_EQ(VisibleObjectKey(13), 0u);
    const ObjectKey key = MakeObjectKey(12, 0xBEEF);
    MarkObjectNameAsked(key);
    ShowSpeech(12, 1, "hi");  // asked, not answered yet: the words alone
    SetObjectName(key, "Mira", false);
    ShowSpeech(12, 1, "hi again");
    EXPECT_EQ(feedback_.LogTexts(), (std::vector<std::string>{"hi", "(Mira): hi again"}));
}

TEST_F(SpeechDisplay, OneBubblePerSpeakerWithItsLatestWords) {
    ShowSpeech(40, 3, "first");
    ShowSpeech(41, 3, "other");
    const int64_t before = static_cast<int64_t>(NowMs());
    ShowSpeech(40, 3, "second");
    const int64_t after = static_cast<int64_t>(NowMs());
    const std::vector<SpeechBubble>& bubbles = GetSpeechBubbles();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0].speakerId, 40);  // keeps its place in the list
    EXPECT_EQ(bubbles[0].text, "second");
    EXPECT_GE(bubbles[0].expiryMs, before + 8000);
    EXPECT_LE(bubbles[0].expiryMs, after + 8000);
    EXPECT_EQ(bubbles[1].text, "other");
}

}  // namespace
