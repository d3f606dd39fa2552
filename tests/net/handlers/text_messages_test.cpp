// Game events, speech and system lines: what reaches the text log, the speech
// display and the sounds.
#include <gtest/gtest.h>

#include "loopback/player_moves.h"
#include "net/message_type.h"
#include "state/game_state.h"
#include "state/object_names.h"
#include "state/speech_bubbles.h"
#include "support/handler_test_fixture.h"

namespace {
using TextMessages = HandlerTest;

}  // namespace

TEST_F(TextMessages, GameEventHandsItsCodeToTheGameMessages) {
    ASSERT_TRUE(Dispatch(Body(MsgGameEvent).U8(3)));
    ASSERT_TRUE(Dispatch(Body(MsgGameEvent).U8(0)));    // no text: the game messages judge it
    ASSERT_TRUE(Dispatch(Body(MsgGameEvent).U8(250)));  // beyond the table: likewise
    // Codes 0 and 250 arrive just as 3 does, so a range check added to the handler would break
    // this test.
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"game message 3", "game message 0", "game message 250"}));
}

TEST_F(TextMessages, SpeechGoesToTheSystemLinesTheSpeechDisplayOrNowhere) {
    struct Case {
        const char* name;
        NetworkMessage message;
        std::vector<std::string> calls;
    };
    // Speaker 0 goes to the system lines, and 49999 and 50000 mark the two sides of the limit
    // above which speech is dropped. An empty text yields nothing on either route.
    const Case cases[] = {
        {"the server speaks", SampleSpeech(0, 1, "Server restart soon."), {"system: Server restart soon."}},
        {"a player speaks", SampleSpeech(12, 1, "hello"), {"show speech 12 1 hello"}},
        {"a creature speaks", SampleSpeech(49999, 3, "grr"), {"show speech 49999 3 grr"}},
        {"speaker 50000 is silent", SampleSpeech(50000, 1, "hidden"), {}},
        {"an empty text is nothing", SampleSpeech(0, 1, ""), {}},
        {"an empty text of a player too", SampleSpeech(12, 1, ""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCalls().clear();
        // Speech that shows nothing is still taken: a silent speaker or an empty text is no error.
        ASSERT_TRUE(Dispatch(c.message));
        EXPECT_EQ(RecordedCalls(), c.calls);
    }
}

TEST_F(TextMessages, SystemLinesAreAlertsAndHelpRequestsAndNewsPlaySound200) {
    struct Case {
        const char* text;
        bool sound;
    };
    // The help prefix includes the blank after its colon, the news prefix needs its colon, and
    // case is ignored in both. The bare "new" ends before the colon, so the match must cope with a
    // text shorter than the prefix.
    const Case cases[] = {
        {"Help request: Bob is stuck", true},
        {"hELP REQUEST: any case", true},
        {"New: a quest begins", true},
        {"NEW: shouted", true},
        {"helpless creature", false},
        {"help request:missing blank", false},
        {"New quest without the colon", false},
        {"new", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordedCalls().clear();
        ASSERT_TRUE(Dispatch(Body(MsgSystemMessage).Text(c.text)));
        // The alert keeps the text as sent, capitals included, and comes before the sound.
        std::vector<std::string> expected{std::string("alert: ") + c.text};
        if (c.sound) expected.push_back("sound 200");
        EXPECT_EQ(RecordedCalls(), expected);
    }
    RecordedCalls().clear();
    ASSERT_TRUE(Dispatch(Body(MsgSystemMessage).Text("")));
    EXPECT_TRUE(RecordedCalls().empty());
}

TEST_F(TextMessages, AnUnknownPlayerIsAskedForOnceAndNamedAfterTheAnswer) {
    // From here the records show what the display itself causes, queries sent and lines logged,
    // instead of "show speech" entries.
    UseRealSpeechDisplay();
    // Id and key share cell 40, which puts creature 12 in view. The answer below carries the same
    // pair, so the name is found for later speech.
    GetVisibleCells().creatureId[40] = 12;
    GetVisibleCells().creatureKey[40] = 0x1122334455667788ull;
    ASSERT_TRUE(Dispatch(SampleSpeech(12, 1, "hi")));
    ASSERT_TRUE(Dispatch(SampleSpeech(12, 1, "anyone?")));
    // One query for two speeches: the first marks the name as asked. The lines do not wait for the
    // answer and appear without a name until then.
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{
                                   "sent 42 000c",  // the name query for creature 12
                                   "speech: hi",
                                   "speech: anyone?",
                               }));
    ASSERT_TRUE(Dispatch(Body(MsgObjectName).U16(12).U64(0x1122334455667788ull).Text("Alice").Bool(false)));
    RecordedCalls().clear();
    ASSERT_TRUE(Dispatch(SampleSpeech(12, 1, "me again")));
    // Speakers 3 and 4 are labelled at once and cause no query, unlike speaker 12 before its
    // answer.
    ASSERT_TRUE(Dispatch(SampleSpeech(3, 3, "grr")));
    ASSERT_TRUE(Dispatch(SampleSpeech(4, 0, "?")));
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{
                                   "speech: (Alice): me again",
                                   "speech: (Gaper): grr",
                                   "speech: (Unknown Creature): ?",
                               }));
    // One bubble per speaker, holding the latest text alone.
    ASSERT_EQ(GetSpeechBubbles().size(), 3u);
    // Five speeches came from three speakers. The third text of speaker 12 replaced the earlier
    // ones in place, so its bubble is still first.
    EXPECT_EQ(GetSpeechBubbles()[0].speakerId, 12);
    EXPECT_EQ(GetSpeechBubbles()[0].text, "me again");
}

TEST_F(TextMessages, ANameQueryThatCouldNotBeSentIsAskedAgain) {
    UseRealSpeechDisplay();
    SetSessionUp(false);
    ASSERT_TRUE(Dispatch(SampleSpeech(12, 1, "hi")));
    // A failed send must leave no entry behind, or the name would count as asked and never be
    // queried again. No creature is in view here, so the key is 0.
    EXPECT_EQ(FindObjectName({12, 0}), nullptr);
    SetSessionUp(true);
    ASSERT_TRUE(Dispatch(SampleSpeech(12, 1, "hi again")));
    ASSERT_TRUE(Dispatch(SampleSpeech(12, 1, "and again")));
    // The speech is shown even while the session is down. The query goes out once the session is
    // back, and the third speech adds no second one.
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{
                                   "speech: hi",
                                   "sent 42 000c",
                                   "speech: hi again",
                                   "speech: and again",
                               }));
    // Stops the test here if the entry is missing, since the next line reads through the pointer.
    ASSERT_NE(FindObjectName({12, 0}), nullptr);
    EXPECT_EQ(FindObjectName({12, 0})->state, kNameAsked);
}
