// Losing the server in play, over the loopback test server: the loss is
// judged on the main thread behind the messages that came before it, so a
// server that closes, sends a header over the body cap or a truncated body,
// or closes right after answering the login, always leads to the reconnect
// state, a new connection and a login with the saved credentials.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "actions/chat_line.h"
#include "actions/prompt_clicks.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"
#include "net/requests_account.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"
#include "state/pending_prompt.h"
#include "state/session_reset.h"
#include "support/connection_test_state.h"
#include "support/feedback_recorder.h"
#include "support/free_loopback_port.h"
#include "support/received_frames.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"

namespace {
using Bytes = std::vector<uint8_t>;
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;

// What the server says to a login: accepted, and the player on the map.
std::vector<NetworkMessage> LoginAnswers() {
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(SampleWorldUpdate(100, 200));
    return answers;
}

// The responder of a server that answers every login with LoginAnswers.
std::vector<NetworkMessage> AnswerLogins(const NetworkMessage& request) {
    return request.type == LoginRequest ? LoginAnswers() : std::vector<NetworkMessage>{};
}

// The same, with the player beside the banker, where a bank transfer is made.
std::vector<NetworkMessage> AnswerLoginsAtTheBanker(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    WorldUpdateRecord update = SampleWorldRecord(100, 200);
    update.proximity.inBank = true;
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(WriteWorldUpdate(update));
    return answers;
}

std::vector<RecordedFrame> LoginFrames() { return FramesOfType(LoginRequest); }

bool InPlay() {
    return GetScreenMode() == kScreenGame && IsWorldStateReceived() && !nw_IsReconnecting() &&
           !nw_GetConnectionState().loginPending;
}

class ConnectionLoss : public ::testing::Test {
protected:
    void SetUp() override {
        ResetConnectionForTest();
        ResetSession();
        ASSERT_TRUE(StartTestServer({.keepFrames = true}));
        SetTestServerResponder(AnswerLogins);
        PointClientAt(TestServerPort(), TestServerPin());
    }
    void TearDown() override {
        ResetConnectionForTest();
        ResetSession();
        StopTestServer();
    }

    // Runs the frame's message step until the condition holds; notes whether
    // the reconnect state was seen on the game screen, and at which attempt.
    bool PumpUntil(const std::function<bool()>& condition) {
        return PumpMessagesUntil(
            [&] {
                if (nw_IsReconnecting() && GetScreenMode() == kScreenGame) {
                    sawReconnecting_ = true;
                    attemptSeen_ = nw_GetReconnectAttempts();
                }
                return condition();
            },
            kWaitMs);
    }

    void LogIn() {
        nw_ConnectToServer();
        ASSERT_TRUE(PumpUntil([] { return nw_HasSession(); }));
        nw_Login("alice", "secret");
        ASSERT_TRUE(PumpUntil(InPlay));
    }

    bool sawReconnecting_ = false;
    int attemptSeen_ = 0;
};

enum class Loss { Close, OverCapHeader, TruncatedBody, ClosedRightAfterTheLoginAnswer };

const char* Name(Loss loss) {
    switch (loss) {
        case Loss::Close: return "the server closes";
        case Loss::OverCapHeader: return "a header over the body cap";
        case Loss::TruncatedBody: return "a truncated body";
        case Loss::ClosedRightAfterTheLoginAnswer: return "closed right after answering the login";
    }
    return "";
}
}  // namespace

TEST_F(ConnectionLoss, TenLossesInPlayEndTenTimesLoggedInAgain) {
    LogIn();
    const std::vector<RecordedFrame> first = LoginFrames();
    ASSERT_EQ(first.size(), 1u);
    const Loss losses[] = {Loss::Close, Loss::OverCapHeader, Loss::TruncatedBody, Loss::ClosedRightAfterTheLoginAnswer};
    int connections = 1;
    for (int round = 0; round < 10; ++round) {
        const Loss loss = losses[round % 4];
        SCOPED_TRACE(std::to_string(round) + ": " + Name(loss));
        sawReconnecting_ = false;
        attemptSeen_ = 0;
        switch (loss) {
            case Loss::Close:
                TestServerCloseConnection();
                break;
            case Loss::OverCapHeader:
                TestServerSendBytes({0x00, 0x16, 0x40, 0x00, 0x00, 0x00, 0xAA});
                break;
            case Loss::TruncatedBody:
                TestServerSendBytes({0x00, 0x16, 0x00, 0x00, 0x00, 0x64, 1, 2, 3});
                ASSERT_TRUE(WaitForTestServerWrites(kWaitMs));
                TestServerCloseConnection();
                break;
            case Loss::ClosedRightAfterTheLoginAnswer: {
                // The next login is answered by hand: accepted, the player on
                // the map, and the connection closed at once after it.
                SetTestServerResponder(nullptr);
                TestServerCloseConnection();
                const std::size_t logins = LoginFrames().size();
                ASSERT_TRUE(PumpUntil([&] { return LoginFrames().size() > logins; }));
                ++connections;
                for (const NetworkMessage& answer : LoginAnswers()) TestServerSendMessage(answer);
                ASSERT_TRUE(WaitForTestServerWrites(kWaitMs));
                TestServerCloseConnection();
                SetTestServerResponder(AnswerLogins);
                sawReconnecting_ = false;
                break;
            }
        }
        ++connections;
        ASSERT_TRUE(PumpUntil([&] { return TestServerAcceptedCount() == connections && InPlay(); }))
            << "accepted " << TestServerAcceptedCount() << ", screen " << int(GetScreenMode()) << ", world "
            << IsWorldStateReceived() << ", reconnecting " << nw_IsReconnecting() << " (attempt "
            << nw_GetReconnectAttempts() << "), login pending " << nw_GetConnectionState().loginPending
            << ", session " << nw_HasSession() << ", logins " << LoginFrames().size();
        EXPECT_TRUE(sawReconnecting_);
        EXPECT_EQ(attemptSeen_, 1);  // the first attempt at once, and it held
        EXPECT_FALSE(IsConnectFailed());
    }
    // Every login after the first went out on its own connection with the
    // saved credentials, byte for byte the first login.
    const std::vector<RecordedFrame> logins = LoginFrames();
    ASSERT_EQ(static_cast<int>(logins.size()), connections);
    for (std::size_t i = 0; i < logins.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(logins[i].connection, static_cast<int>(i) + 1);
        EXPECT_EQ(logins[i].bytes, first[0].bytes);
    }
}

TEST_F(ConnectionLoss, ALossBeforeAnyWorldUpdateOnlyRaisesTheFailureBox) {
    nw_ConnectToServer();
    ASSERT_TRUE(PumpUntil([] { return nw_HasSession(); }));
    // Accepted, but the server closes before it puts the player on the map.
    SetTestServerResponder([](const NetworkMessage& request) {
        return request.type == LoginRequest ? SampleLoginAccepted() : std::vector<NetworkMessage>{};
    });
    nw_Login("alice", "secret");
    ASSERT_TRUE(PumpUntil([] { return GetScreenMode() == kScreenGame; }));
    TestServerCloseConnection();
    // The game screen would stay over a dead connection: back to the login
    // screen, whose failure box offers to connect again.
    ASSERT_TRUE(PumpUntil([] { return IsConnectFailed(); }));
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    EXPECT_FALSE(nw_IsReconnecting());
    EXPECT_EQ(TestServerAcceptedCount(), 1);
}

TEST_F(ConnectionLoss, AFirstLoginAnsweredAndClosedAtOnceIsLoggedInAgain) {
    SetTestServerResponder(nullptr);
    nw_ConnectToServer();
    ASSERT_TRUE(PumpUntil([] { return nw_HasSession(); }));
    nw_Login("alice", "secret");
    ASSERT_TRUE(PumpUntil([] { return LoginFrames().size() == 1; }));
    SetTestServerResponder(AnswerLogins);
    for (const NetworkMessage& answer : LoginAnswers()) TestServerSendMessage(answer);
    ASSERT_TRUE(WaitForTestServerWrites(kWaitMs));
    TestServerCloseConnection();
    // The world update came before the loss, so the loss is one in play.
    ASSERT_TRUE(PumpUntil([] { return TestServerAcceptedCount() == 2 && InPlay(); }));
    EXPECT_TRUE(sawReconnecting_);
    ASSERT_EQ(LoginFrames().size(), 2u);
    EXPECT_EQ(LoginFrames()[1].bytes, LoginFrames()[0].bytes);
}

TEST_F(ConnectionLoss, AFailedFirstAttemptIsFollowedAfterItsBackOffAndLogsInAgain) {
    UseTestClock(100000);
    LogIn();
    // The first attempt goes to a port where nothing listens.
    const uint16_t serverPort = TestServerPort();
    PointClientAt(FreeLoopbackPort(), TestServerPin());
    TestServerCloseConnection();
    ASSERT_TRUE(PumpUntil([] { return nw_GetReconnectAttempts() == 1; }));
    EXPECT_TRUE(nw_IsReconnecting());
    // Its failure raises no box while reconnecting.
    EXPECT_FALSE(PumpMessagesUntil([] { return IsConnectFailed(); }, 50));
    PointClientAt(serverPort, TestServerPin());
    AdvanceTestClock(249);
    for (int frame = 0; frame < 5; ++frame) nw_ProcessIncomingMessages();
    EXPECT_EQ(nw_GetReconnectAttempts(), 1);
    AdvanceTestClock(1);  // 250 ms after the first attempt
    ASSERT_TRUE(PumpUntil([] { return TestServerAcceptedCount() == 2 && InPlay(); }));
    ASSERT_EQ(LoginFrames().size(), 2u);
    EXPECT_EQ(LoginFrames()[1].bytes, LoginFrames()[0].bytes);
    EXPECT_EQ(LoginFrames()[1].connection, 2);
}

// The server's transfer questions, and a give or bank transfer waiting for
// its recipient, belong to the session they began in: a loss in play ends
// them with their notices, and a "y" typed after the automatic re-login
// is only spoken to the new session, which never asked.
TEST_F(ConnectionLoss, ALossInPlayEndsTheLostSessionsQuestionsAndTheWaitingGive) {
    const SeamGuard<ConnectionSeams> clock{nw_GetConnectionSeams()};
    UseTestClock(100000);
    SetTestServerResponder(AnswerLoginsAtTheBanker);
    LogIn();
    const auto serverAsks = [](uint16_t type) {
        return [type] { TestServerSendMessage(TransferMessage(type, 0, 7, true, "Eve")); };
    };
    struct Case {
        const char* what;
        std::function<void()> ask;
        std::function<bool()> waiting;
        const char* notice;
    };
    const Case cases[] = {
        {"the server's offer", serverAsks(MsgTransferOffer),
         [] { return GetPendingPrompt().kind == kPromptAcceptTransfer; }, "Bank transfer cancelled."},
        {"the server's question", serverAsks(MsgTransferQuestion),
         [] { return GetPendingPrompt().kind == kPromptConfirmTransfer; }, "Bank transfer cancelled."},
        {"a give", [] { PromptGive(4); }, [] { return GetTargetMode() == kGiveTargetMode; }, "Give cancelled."},
        {"a bank transfer", [] { PromptTransfer(3); }, [] { return GetTargetMode() == kBankTransferTargetMode; },
         "Bank transfer cancelled."},
    };
    int connections = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInventory()[4] = ItemSlot{256, 5, 1};
        BankContents()[3] = ItemSlot{256, 9, 1};
        c.ask();
        ASSERT_TRUE(PumpUntil(c.waiting));
        const FeedbackRecorder feedback;
        TestServerCloseConnection();
        ++connections;
        ASSERT_TRUE(PumpUntil([&] { return TestServerAcceptedCount() == connections && InPlay(); }));
        const std::vector<std::string> shown = feedback.ScreenTexts();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), c.notice), 1);
        EXPECT_FALSE(IsPromptPending());
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);

        const std::size_t seen = ClientFrames().size();
        AdvanceTestClock(11);  // past the request throttle of the login's own requests
        ProcessChatLine("y");
        EXPECT_FALSE(WaitForFrameOfType(ChatRequest, seen, kWaitMs).empty());
        EXPECT_TRUE(FramesOfType(AcceptTransferRequest, seen).empty());
        EXPECT_TRUE(FramesOfType(ConfirmTransferRequest, seen).empty());
    }
}
