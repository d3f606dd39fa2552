// ShowFeedback and AddChatLine on the game screen: where each message goes.
#include "shell/feedback.h"

#include <vector>

#include "data/client_notices.h"
#include "shell/base/clock.h"
#include "shell/game_messages.h"
#include "state/game_options.h"
#include "support/settings_test_env.h"

namespace {

// One call to the screen-line seam, with its arguments as they arrived.
struct ScreenLine {
    std::string text;
    bool highlighted = false;
    bool shown = false;
    uint64_t expiryMs = 0;
};
struct LogLine {
    std::string text;
    int kind = 0;
};
// These lie outside the fixture so that the seam lambdas, which capture nothing, can reach them.
// They outlive a test, so SetUp empties them.
std::vector<ScreenLine> g_screen;
std::vector<LogLine> g_log;

class Feedback : public SettingsTestEnv {
protected:
    void SetUp() override {
        SettingsTestEnv::SetUp();
        g_screen.clear();
        g_log.clear();
        // Messages pass through the Deliver functions, and the seams set below record what comes
        // out at the far end.
        GetFeedbackOutput() = {DeliverFeedback, DeliverChatLine, DeliverGameMessage, DeliverClientNotice};
        GetFeedbackSeams() = {
            [](const std::string& text, bool highlighted, bool shown, uint64_t expiryMs) {
                g_screen.push_back({text, highlighted, shown, expiryMs});
            },
            [](const std::string& text, int kind) { g_log.push_back({text, kind}); },
        };
    }

    // The guards are members, so they are built before SetUp overwrites both tables and destroyed
    // after TearDown, which is when the earlier tables come back.
    SeamGuard<FeedbackOutput> output_{GetFeedbackOutput()};
    SeamGuard<FeedbackSeams> sinks_{GetFeedbackSeams()};
    std::vector<ScreenLine>& screen_ = g_screen;
    std::vector<LogLine>& log_ = g_log;
};

TEST_F(Feedback, Routing) {
    // The cases cover all eight combinations of the three flags. A message reaches the screen when
    // the option is on or the message is important. It reaches the log when toChat is set,
    // whatever the option says, with kind 2 if important and 1 if not.
    struct Case {
        bool option;
        bool important;
        bool toChat;
        bool onScreen;
        int logKind;  // -1: not in the text log
    } cases[] = {
        {true, false, false, true, -1},  {true, true, false, true, -1},  {true, false, true, true, 1},
        {true, true, true, true, 2},     {false, false, false, false, -1}, {false, true, false, true, -1},
        {false, false, true, false, 1},  {false, true, true, true, 2},
    };
    for (const Case& c : cases) {
        screen_.clear();
        log_.clear();
        GetGameOptions().onScreenFeedback = c.option ? 1 : 0;
        // The call reads the clock at an unknown moment, so the expiry is bounded from both sides:
        // with readings of 5000 and 5003 it must lie between 15000 and 15003.
        uint64_t before = NowMs();
        ShowFeedback("notice", c.important, c.toChat);
        uint64_t after = NowMs();
        SCOPED_TRACE(testing::Message() << c.option << c.important << c.toChat);
        ASSERT_EQ(screen_.size(), c.onScreen ? 1u : 0u);
        if (c.onScreen) {
            EXPECT_EQ(screen_[0].text, "notice");
            EXPECT_EQ(screen_[0].highlighted, c.important);
            EXPECT_TRUE(screen_[0].shown);
            EXPECT_GE(screen_[0].expiryMs, before + 10000);
            EXPECT_LE(screen_[0].expiryMs, after + 10000);
        }
        // A wrong count has to end the test here, because element 0 is read next.
        ASSERT_EQ(log_.size(), c.logKind < 0 ? 0u : 1u);
        if (c.logKind >= 0) {
            EXPECT_EQ(log_[0].text, "notice");
            EXPECT_EQ(log_[0].kind, c.logKind);
        }
    }
}

TEST_F(Feedback, EmptyTextTakesABlankScreenLineButNoLogLine) {
    // In this mode and with this option a chat line with text is queued for the file, as a later
    // test shows, so the count of 0 below is down to the empty text.
    SetScreenMode(kScreenGame);
    GetGameOptions().logText = 1;
    ShowFeedback("", false, true);
    ASSERT_EQ(screen_.size(), 1u);
    EXPECT_EQ(screen_[0].text, "");
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(QueuedChatLineCount(), 0u);
    AddChatLine("", kTextLogSpeech);
    EXPECT_TRUE(log_.empty());
}

// A caller may show a text that the on-screen lines own; pushing the new line
// moves the old ones, and the text log must still get the text as given.
std::string g_ownedByTheScreen;
void PushOutTheOwnedText(const std::string&, bool, bool, uint64_t) { g_ownedByTheScreen = "pushed out"; }

TEST_F(Feedback, TextOwnedByTheScreenLinesReachesTheTextLogUnchanged) {
    g_ownedByTheScreen = "an older line";
    // Only the screen seam is replaced; the log recorder from SetUp stays. The text shown is the
    // very string this function overwrites.
    GetFeedbackSeams().pushMessageLine = PushOutTheOwnedText;
    ShowFeedback(g_ownedByTheScreen, false, true);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0].text, "an older line");
}

std::vector<size_t> g_queuedWhenLogged;
// Notes the queue length at the moment the text log is called, since the order of the two steps
// cannot be told from the end result.
void CountQueuedLines(const std::string&, int) { g_queuedWhenLogged.push_back(QueuedChatLineCount()); }

TEST_F(Feedback, ChatLineIsQueuedForTheFileBeforeTheTextLogGetsIt) {
    SetScreenMode(kScreenGame);
    GetGameOptions().logText = 1;
    // This line does not stay in the queue, so the line under test is the only one waiting and the
    // expected count is exactly 1.
    LogChatLine("first, written at once");
    g_queuedWhenLogged.clear();
    GetFeedbackSeams().addTextLogLine = CountQueuedLines;
    AddChatLine("(Bob): hi", kTextLogSpeech);
    EXPECT_EQ(g_queuedWhenLogged, std::vector<size_t>{1});
    FlushChatLogNow();
    EXPECT_NE(ReadWholeFile(ChatLogFilePath()).find("[2024-03-09 14:05:07]: (Bob): hi\r\n"), std::string::npos);
}

TEST_F(Feedback, ChatLineOnTheLoginScreenReachesOnlyTheTextLog) {
    SetScreenMode(kScreenLogin);
    // Logging is on, so it is the login screen that keeps the line out of the queue.
    GetGameOptions().logText = 1;
    AddChatLine("system line", kTextLogSystem);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(QueuedChatLineCount(), 0u);
}

}  // namespace
