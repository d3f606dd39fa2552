// The pinned TLS session against the loopback test server: the pin check,
// the login flow byte for byte, requests in order, and every scripted bad
// frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/handlers/connection_events.h"
#include "net/handlers/dispatcher.h"
#include "net/inbox.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "net/requests_account.h"
#include "net/requests_actions.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"
#include "support/connection_test_state.h"
#include "support/flood_scene.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"

using ::testing::HasSubstr;

namespace {
using Bytes = std::vector<uint8_t>;
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;

class Session : public ::testing::Test {
protected:
    SeamGuard<ConnectionSeams> connectionSeams_{nw_GetConnectionSeams()};
    void SetUp() override {
        ASSERT_TRUE(StartTestServer({.keepFrames = true}));
        ResetConnectionForTest();
        UseTestClock(100000);
    }
    void TearDown() override {
        ResetConnectionForTest();
        StopTestServer();
    }

    // Connects with the server's pin and waits for the session to be up.
    void ConnectAndWait() { ASSERT_TRUE(ConnectToTestServer(kWaitMs)); }

    // Sends the scripted bytes and gathers what reaches the inbox until the
    // condition on it holds.
    std::deque<NetworkMessage> Receive(const std::function<bool(const std::deque<NetworkMessage>&)>& enough) {
        std::deque<NetworkMessage> received;
        WaitUntil(
            [&] {
                for (InboxEntry& entry : nw_TakeIncomingMessages()) {
                    if (entry.kind == InboxEntryKind::Message) received.push_back(std::move(entry.message));
                }
                return enough(received);
            },
            kWaitMs);
        return received;
    }
};

// Entries taken from the inbox while a flood comes: its lines must come
// whole and in order, and the loss, when one comes, last.
struct FloodReceiver {
    uint64_t lines = 0;
    bool lost = false;
    std::string fault;

    void TakeFromInbox() {
        for (InboxEntry& entry : nw_TakeIncomingMessages()) {
            if (!fault.empty()) return;
            if (lost) {
                fault = "an entry after the loss";
            } else if (entry.kind == InboxEntryKind::ConnectionLost) {
                lost = true;
            } else if (entry.kind != InboxEntryKind::Message || entry.message.body != FloodLine(lines).body) {
                fault = "line " + std::to_string(lines) + " is not the one sent";
            } else {
                ++lines;
            }
        }
    }
};

Bytes Concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
}  // namespace

TEST_F(Session, TheRightPinIsAcceptedForAnEcOrAnRsaKey) {
    for (bool rsa : {false, true}) {
        SCOPED_TRACE(rsa ? "RSA" : "EC");
        StopTestServer();
        ASSERT_TRUE(StartTestServer({.rsaKey = rsa, .keepFrames = true}));
        ResetConnectionForTest();
        testing::internal::CaptureStderr();
        ConnectAndWait();
        EXPECT_FALSE(IsConnectFailed());
        EXPECT_EQ(TestServerPin().size(), 44u);
        EXPECT_NE(TestServerPin(), TestServerWrongPin());
        nw_Disconnect();
        EXPECT_FALSE(IsConnectFailed());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(Session, AWrongOrEmptyPinIsRefused) {
    struct Case {
        std::string pin;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {TestServerWrongPin(), {"[NetworkSession::Start] TLS public key pin check failed\n"}},
        {"", {"[NetworkSession::VerifyPinnedServerPublicKey] Client TLS pin is not configured\n",
              "[NetworkSession::Start] TLS public key pin check failed\n"}},
    };
    int connection = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pin);
        ResetConnectionForTest();
        testing::internal::CaptureStderr();
        PointClientAt(TestServerPort(), c.pin);
        if (c.pin.empty()) unsetenv("DREVIN_SERVER_PIN");
        nw_ConnectToServer();
        ++connection;
        EXPECT_TRUE(WaitForTestServerHandshakes(connection, kWaitMs));
        EXPECT_TRUE(PumpMessagesUntil([] { return IsConnectFailed(); }, kWaitMs));
        EXPECT_FALSE(IsConnected());
        EXPECT_FALSE(nw_HasSession());
        // Nothing at all reaches the server from a refused connection.
        EXPECT_FALSE(nw_SendMessage(ByteMessage(ActionRequest, 9)));
        nw_Disconnect();
        const std::string log = testing::internal::GetCapturedStderr();
        std::string expected;
        for (const std::string& line : c.lines) expected += line;
        EXPECT_EQ(log, expected);
    }
    EXPECT_TRUE(ClientFrames().empty());
}


TEST_F(Session, TheLoginFlowByteForByte) {
    ConnectAndWait();
    SetTestServerResponder([](const NetworkMessage& request) {
        std::vector<NetworkMessage> answers;
        if (request.type == LoginRequest) {
            answers.push_back(ByteMessage(MsgVersionCheckResult, 1));
            answers.push_back(ByteMessage(MsgLoginResult, 1));
        }
        return answers;
    });
    nw_Login("alice", "pw");
    EXPECT_TRUE(IsLoggingIn());
    EXPECT_TRUE(nw_GetConnectionState().loginPending);
    EXPECT_EQ(nw_GetConnectionState().loginSentAtMs, 100000u);
    EXPECT_EQ(nw_GetSavedCredentials().accountName, "alice");

    ASSERT_TRUE(PumpMessagesUntil([] { return GetScreenMode() == kScreenGame; }, kWaitMs));
    EXPECT_FALSE(IsLoggingIn());
    EXPECT_FALSE(nw_GetConnectionState().loginPending);

    const auto frames = WaitForClientFrames(2, kWaitMs);
    ASSERT_EQ(frames.size(), 2u);
    const Bytes login = {0x00, 0x05, 0x00, 0x00, 0x00, 0x18,                        // type 5, 24 bytes
                         '4', '8', '.', '0', '3', 0, 0, 0, 5,                       // version
                         'a', 'l', 'i', 'c', 'e', 0, 0, 0, 5,                       // account name
                         'p', 'w', 0, 0, 0, 2};                                     // password
    EXPECT_EQ(frames[0].bytes, login);
    // The accepted login asks for the server time; none is known yet.
    const Bytes timeSync = {0x00, 0x53, 0x00, 0x00, 0x00, 0x08, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(frames[1].bytes, timeSync);
}

TEST_F(Session, ABurstOfThrottledAndForcedRequestsArrivesWholeAndInOrder) {
    ConnectAndWait();
    std::vector<Bytes> expected;
    for (int i = 0; i < 60; ++i) {
        // Forced pack refreshes pass the cooldown; one-text requests pass the
        // 10 ms throttle once the clock has moved on.
        nw_SendAction(kActionPackRefresh, true);
        expected.push_back({0x00, 0x04, 0, 0, 0, 1, kActionPackRefresh});
        AdvanceTestClock(11);
        const std::string text = "guild line " + std::to_string(i);
        nw_SendGuild(text);
        NetworkMessage guild(GuildRequest);
        guild.PushString(text);
        expected.push_back(guild.Serialize());
        nw_SendGuild("refused: same millisecond");
    }
    // A forced logout-style code during the cooldown goes too; a plain one does not.
    nw_SendAction(kActionContainerRefresh, true);
    expected.push_back({0x00, 0x04, 0, 0, 0, 1, kActionContainerRefresh});
    nw_SendAction(kActionShopBuyList, false);
    nw_SendAction(63, false);

    const auto frames = WaitForClientFrames(expected.size(), kWaitMs);
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(frames[i].bytes, expected[i]) << i;
    nw_SendGuild("");  // an empty text still goes out
    AdvanceTestClock(11);
    nw_SendGuild("");
    const auto more = WaitForClientFrames(expected.size() + 1, kWaitMs);
    ASSERT_EQ(more.size(), expected.size() + 1);
    EXPECT_EQ(more.back().bytes, (Bytes{0x00, 0x3F, 0, 0, 0, 4, 0, 0, 0, 0}));
}

TEST_F(Session, FramesSplitOrJoinedArriveAsTheServerSentThem) {
    ConnectAndWait();
    NetworkMessage first(MsgSpeech);
    first.PushU16(12);
    first.PushString("hello");
    const Bytes a = first.Serialize();
    const Bytes empty = NetworkMessage(MsgClearObjectNames).Serialize();
    const Bytes b = ByteMessage(MsgLoginResult, 1).Serialize();
    // One frame in four writes, cut inside the header and inside the body.
    TestServerSendPieces({Bytes(a.begin(), a.begin() + 2), Bytes(a.begin() + 2, a.begin() + 7),
                          Bytes(a.begin() + 7, a.end() - 1), Bytes(a.end() - 1, a.end())});
    // Three frames in one write, an empty body among them.
    TestServerSendBytes(Concat({empty, b, empty}));

    const auto received = Receive([](const std::deque<NetworkMessage>& q) { return q.size() >= 4; });
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].type, MsgSpeech);
    EXPECT_EQ(received[0].body, first.body);
    EXPECT_EQ(received[1].type, MsgClearObjectNames);
    EXPECT_EQ(received[1].Length(), 0u);
    EXPECT_EQ(received[2].type, MsgLoginResult);
    EXPECT_EQ(received[2].body, Bytes{1});
    EXPECT_EQ(received[3].type, MsgClearObjectNames);
}

TEST_F(Session, UnknownTypesAreDroppedAndTheSessionGoesOn) {
    ConnectAndWait();
    SetLoggingIn(true);
    TestServerSendBytes(Concat({ByteMessage(0, 1).Serialize(), ByteMessage(ActionRequest, 2).Serialize(),
                                ByteMessage(107, 3).Serialize(), ByteMessage(4000, 4).Serialize(),
                                ByteMessage(MsgLoginResult, 0).Serialize()}));
    EXPECT_TRUE(PumpMessagesUntil([] { return IsLoginRejected(); }, kWaitMs));
    EXPECT_TRUE(nw_HasSession());
    EXPECT_FALSE(IsConnectFailed());
}

TEST_F(Session, BadFramesAndLossesStopTheSessionWithTheirLine) {
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"a truncated body, then the close",
         [] {
             TestServerSendBytes({0x00, 0x16, 0x00, 0x00, 0x00, 0x64, 1, 2, 3, 4, 5});
             WaitForTestServerWrites(kWaitMs);
             TestServerCloseConnection();
         },
         "[NetworkSession::ReadBody] Exception: "},
        {"a length header of gigabytes",
         [] { TestServerSendBytes({0x00, 0x03, 0x40, 0x00, 0x00, 0x00, 0xAA, 0xBB}); },
         "[NetworkSession::ReadHeader] Exception: frame body of 1073741824 bytes exceeds the limit of 16777216 bytes"},
        {"a close in the middle of the session", [] { TestServerCloseConnection(); },
         "[NetworkSession::ReadHeader] Exception: "},
    };
    int connection = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetConnectionForTest();
        UseTestClock(100000);
        testing::internal::CaptureStderr();
        ConnectAndWait();
        ++connection;
        ASSERT_TRUE(WaitForTestServerAccepted(connection, kWaitMs));
        c.script();
        // Lost before any world update: only the failure flag, no reconnect loop.
        EXPECT_TRUE(PumpMessagesUntil([] { return IsConnectFailed(); }, kWaitMs));
        EXPECT_FALSE(nw_HasSession());
        EXPECT_FALSE(nw_IsReconnecting());
        nw_ProcessIncomingMessages();
        nw_Disconnect();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr(c.line));
        // One line: the session stops once.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    }
}

TEST_F(Session, ALossInGameStartsTheReconnectLoop) {
    ConnectAndWait();
    SetWorldStateReceived(true);
    nw_StatusLineText() = "stale text";
    TestServerCloseConnection();
    // The loss waits in the inbox until the main thread's next dispatch.
    ASSERT_TRUE(WaitUntil([] { return !nw_HasSession(); }, kWaitMs));
    EXPECT_FALSE(nw_IsReconnecting());
    ASSERT_TRUE(PumpMessagesUntil([] { return nw_IsReconnecting(); }, kWaitMs));
    EXPECT_FALSE(IsConnectFailed());
    // The first attempt starts in the timers of the same frame.
    EXPECT_EQ(nw_GetReconnectAttempts(), 1);
    EXPECT_EQ(nw_GetConnectionState().nextReconnectAtMs, 100000u + 250u);
    EXPECT_TRUE(nw_StatusLineText().empty());
}

TEST_F(Session, RequestsWithoutASessionAreDroppedAndReportedNotSent) {
    EXPECT_FALSE(nw_SendMessage(ByteMessage(ActionRequest, 9)));
    nw_Login("alice", "pw");
    EXPECT_TRUE(IsConnectFailed());
    EXPECT_FALSE(IsLoggingIn());
    EXPECT_FALSE(nw_GetConnectionState().loginPending);
    EXPECT_TRUE(nw_GetSavedCredentials().accountName.empty());
}

TEST_F(Session, AFloodStopsTheReadAtTheInboxBoundAndArrivesWholeAndInOrder) {
    ConnectAndWait();
    nw_ResetInboxUse();
    // Near five times what the inbox holds.
    constexpr uint64_t kLines = 80000;
    TestServerFlood(FloodLine, kLines, std::chrono::minutes(5));
    // Nothing is taken yet: the read stops once the next line does not fit.
    ASSERT_TRUE(WaitUntil([] { return nw_GetInboxUse().waitingForRoom; }, kWaitMs));
    const InboxUse full = nw_GetInboxUse();
    EXPECT_LE(full.heldBytes, kInboxByteLimit);
    EXPECT_GT(full.heldBytes + sizeof(InboxEntry) + FloodLine(0).body.size(), kInboxByteLimit);
    // The server is held back by the connection: what it wrote is what the
    // inbox holds and the sockets' buffers (at most 36 MiB here), far from
    // the whole flood.
    EXPECT_LT(TestServerFloodWritten(), kLines / 2);

    // Taken, the rest comes; once the whole flood is written the server
    // closes, and the loss comes after the last line.
    testing::internal::CaptureStderr();
    FloodReceiver receiver;
    bool closed = false;
    EXPECT_TRUE(WaitUntil(
        [&] {
            receiver.TakeFromInbox();
            if (!closed && WaitForTestServerFloodEnd(0)) {
                TestServerCloseConnection();
                closed = true;
            }
            return receiver.lost || !receiver.fault.empty();
        },
        60000));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(receiver.fault, "");
    EXPECT_EQ(receiver.lines, kLines);
    EXPECT_TRUE(receiver.lost);
    EXPECT_EQ(TestServerFloodWritten(), kLines);
    const InboxUse after = nw_GetInboxUse();
    EXPECT_LE(after.highWaterBytes, kInboxByteLimit);
    EXPECT_GE(after.refusedOffers, 1u);
    EXPECT_FALSE(after.waitingForRoom);
}

TEST_F(Session, ATeardownWhileTheReadIsStoppedEndsAndTheNextConnectionReads) {
    for (const bool reconnect : {true, false}) {
        SCOPED_TRACE(reconnect ? "reconnect" : "disconnect");
        StopTestServer();
        ASSERT_TRUE(StartTestServer());
        ResetConnectionForTest();
        ConnectAndWait();
        TestServerFlood(FloodLine, UINT64_MAX, std::chrono::minutes(5));
        ASSERT_TRUE(WaitUntil([] { return nw_GetInboxUse().waitingForRoom; }, kWaitMs));
        // The network thread waits on nothing the main thread holds: the
        // teardown returns, and the server sees the connection end.
        if (reconnect) {
            nw_Reconnect();
            EXPECT_FALSE(nw_GetInboxUse().waitingForRoom);
            EXPECT_EQ(nw_GetInboxUse().heldBytes, 0u);
        } else {
            nw_Disconnect();
            EXPECT_FALSE(nw_HasNetworkThread());
        }
        EXPECT_TRUE(WaitForTestServerFloodEnd(kWaitMs));
        if (!reconnect) continue;
        // The new connection reads as the first did before its flood.
        ASSERT_TRUE(WaitForTestServerHandshakes(2, kWaitMs));
        ASSERT_TRUE(PumpMessagesUntil([] { return nw_HasSession(); }, kWaitMs));
        TestServerSendMessage(FloodLine(7));
        const auto received = Receive([](const std::deque<NetworkMessage>& got) { return !got.empty(); });
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].body, FloodLine(7).body);
        nw_Disconnect();
    }
}
