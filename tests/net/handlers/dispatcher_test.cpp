// The dispatcher and the login and version answers, fed straight into the
// inbox; no connection is involved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/connection_state.h"
#include "net/handlers/dispatcher.h"
#include "net/handlers/handler_seams.h"
#include "net/inbox.h"
#include "net/message_type.h"
#include "shell/base/screen_mode.h"
#include "state/login_screen_state.h"
#include "support/connection_test_state.h"
#include "support/test_server_client.h"

namespace {
// Each test starts from reset connection state and a test clock at 1000, and drives the dispatcher
// in one of two ways: pushing entries and running a frame with nw_ProcessIncomingMessages, which
// exercises order and budgets, or handing one message to nw_DispatchMessage to see its effect
// alone.
class Dispatcher : public ::testing::Test {
protected:
    // As a member, the guard is built before SetUp installs the test clock and destroyed only
    // after TearDown has run.
    SeamGuard<ConnectionSeams> connectionSeams_{nw_GetConnectionSeams()};
    void SetUp() override {
        ResetConnectionForTest();
        UseTestClock(1000);
    }
    void TearDown() override { ResetConnectionForTest(); }
};
}  // namespace

TEST_F(Dispatcher, MessagesAreHandledInArrivalOrderAndBadOnesDropped) {
    // Set before the frame runs, because the version answer at the end of the queue takes its text
    // from here.
    nw_StatusLineText() = "You were logged off.";
    nw_PushIncomingMessage(ByteMessage(MsgLoginResult, 0));    // refused: login_rejected
    nw_PushIncomingMessage(ByteMessage(ActionRequest, 1));     // a client request code
    nw_PushIncomingMessage(ByteMessage(107, 1));               // a code without a message
    nw_PushIncomingMessage(NetworkMessage(MsgLoginResult));    // too short: dropped whole
    nw_PushIncomingMessage(ByteMessage(60000, 1));             // beyond the table
    nw_PushIncomingMessage(ByteMessage(MsgVersionCheckResult, 1));  // shows the status line
    nw_ProcessIncomingMessages();

    // The version answer came last: its status message lowered the rejection.
    EXPECT_FALSE(IsLoginRejected());
    EXPECT_TRUE(GetLoginServerMessage().shown);
    EXPECT_EQ(GetLoginServerMessage().text, "You were logged off.");
    // Showing the status line also empties it, so the same text is not shown twice.
    EXPECT_TRUE(nw_StatusLineText().empty());
    EXPECT_EQ(GetScreenMode(), 0);
}

TEST_F(Dispatcher, ATooShortMessageChangesNothing) {
    nw_GetConnectionState().loginPending = true;
    // Any value but 0 would do: an accepted login sets this to 0, so a surviving 900 proves the
    // handler left it alone.
    nw_GetConnectionState().loginSentAtMs = 900;
    SetLoggingIn(true);
    NetworkMessage empty(MsgLoginResult);
    EXPECT_FALSE(nw_DispatchMessage(empty));
    EXPECT_TRUE(nw_GetConnectionState().loginPending);
    EXPECT_EQ(nw_GetConnectionState().loginSentAtMs, 900u);
    EXPECT_TRUE(IsLoggingIn());
}

TEST_F(Dispatcher, LoginAnswers) {
    // A reference, not a copy: the checks below read what the dispatch changed.
    ConnectionState& state = nw_GetConnectionState();
    state.loginPending = true;
    state.loginSentAtMs = 900;
    SetLoggingIn(true);
    NetworkMessage accepted = ByteMessage(MsgLoginResult, 1);
    EXPECT_TRUE(nw_DispatchMessage(accepted));
    EXPECT_EQ(GetScreenMode(), kScreenGame);
    EXPECT_FALSE(state.loginPending);
    EXPECT_EQ(state.loginSentAtMs, 0u);
    EXPECT_FALSE(IsLoggingIn());
    EXPECT_FALSE(IsLoginRejected());

    // Outside the reconnect loop a refused login raises only the rejection; the next test shows
    // the same message ending the loop with the connect failure instead.
    NetworkMessage refused = ByteMessage(MsgLoginResult, 0);
    nw_DispatchMessage(refused);
    EXPECT_TRUE(IsLoginRejected());
    EXPECT_FALSE(IsConnectFailed());
}

TEST_F(Dispatcher, RefusalsDuringTheReconnectLoopGiveUp) {
    for (uint16_t type : {MsgLoginResult, MsgVersionCheckResult}) {
        SCOPED_TRACE(type);
        // Clears the flags the previous round raised; without it the version round could pass on
        // the login round's leftovers.
        ResetConnectionForTest();
        ConnectionState& state = nw_GetConnectionState();
        state.reconnecting = true;
        state.reconnectAttempts = 3;
        SetScreenMode(kScreenGame);
        nw_GetSavedCredentials() = {"alice", "secret"};
        NetworkMessage refused = ByteMessage(type, 0);
        nw_DispatchMessage(refused);
        EXPECT_FALSE(state.reconnecting);
        EXPECT_EQ(GetScreenMode(), kScreenLogin);
        EXPECT_TRUE(IsConnectFailed());
        EXPECT_FALSE(IsLoginRejected());
        EXPECT_TRUE(nw_GetSavedCredentials().password.empty());
        // Both refusals end the loop alike, and only this flag tells them apart.
        EXPECT_EQ(IsVersionOutdated(), type == MsgVersionCheckResult);
    }
}

TEST_F(Dispatcher, AVersionRefusalOutsideTheLoopOnlyRaisesItsFlag) {
    SetLoggingIn(true);
    NetworkMessage refused = ByteMessage(MsgVersionCheckResult, 0);
    nw_DispatchMessage(refused);
    EXPECT_TRUE(IsVersionOutdated());
    EXPECT_FALSE(IsLoggingIn());
    EXPECT_FALSE(IsConnectFailed());
}

TEST_F(Dispatcher, AStartedSessionWhileReconnectingWithoutCredentialsGivesUp) {
    ConnectionState& state = nw_GetConnectionState();
    state.reconnecting = true;
    state.reconnectAttempts = 4;
    nw_PushConnectionEvent(InboxEntryKind::SessionStarted, 1);
    // Set after the event is queued but before the frame, which is when the credentials are looked
    // at. The empty name alone is enough to give up, and the password is filled so that its wiping
    // can be seen below.
    nw_GetSavedCredentials() = {"", "secret"};
    nw_ProcessIncomingMessages();
    EXPECT_FALSE(state.reconnecting);
    EXPECT_EQ(state.reconnectAttempts, 0);
    EXPECT_FALSE(state.autoLoginPending);
    EXPECT_TRUE(IsConnectFailed());
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    EXPECT_TRUE(nw_GetSavedCredentials().password.empty());
}

namespace {
std::vector<uint16_t> g_speakers;
void RecordSpeaker(uint16_t speakerId, uint8_t, const std::string&) { g_speakers.push_back(speakerId); }

// The body is 2 bytes of speaker, 1 byte, and the string with its length, so textBytes sets how
// much of a frame's byte budget the line uses.
NetworkMessage SpeechOf(uint16_t speakerId, std::size_t textBytes) {
    NetworkMessage speech(MsgSpeech);
    speech.PushU16(speakerId);
    speech.PushU8(1);
    speech.PushString(std::string(textBytes, 'a'));
    return speech;
}
}  // namespace

TEST_F(Dispatcher, AFrameTakesAtMostItsShareOfTheInboxAndTheNextFramesTheRestInOrder) {
    // The fixture guards only the connection seams, so the handler seam replaced below needs its
    // own guard.
    SeamGuard<MessageHandlerSeams> seams{GetMessageHandlerSeams()};
    GetMessageHandlerSeams().showSpeech = RecordSpeaker;
    // The frame counts in the cases are worked out by hand from these two limits; changing either
    // stops the build here until they are redone.
    static_assert(kDispatchBytesPerFrame == 1024 * 1024 && kDispatchEntriesPerFrame == 512);
    constexpr std::size_t kLongest = kMaxReceivedBodyLength - 7;  // the speech's other fields
    struct Case {
        const char* name;
        std::vector<std::size_t> texts;  // the lines' lengths, in order
        std::vector<std::size_t> frames;  // how many lines each frame handles
    };
    auto lines = [](std::size_t count, std::size_t length) { return std::vector<std::size_t>(count, length); };
    std::vector<std::size_t> longLines = lines(10, 300 * 1024);
    // Ten lines of 307,207 bytes come first: three make 921,621, under the 1,048,576 limit, and a
    // fourth would pass it. The tenth is left alone because the longest message does not fit
    // beside it, and the two short lines share the last frame.
    longLines.insert(longLines.end(), {kLongest, 10, 10});
    const std::vector<Case> cases = {
        {"an ordinary batch", lines(5, 10), {5}},
        // Three lines of 300 KiB fill a frame's bytes; a longest message
        // comes alone, and what follows it in the next frame.
        {"long lines", longLines, {3, 3, 3, 1, 1, 2}},
        {"many short lines", lines(1200, 10), {512, 512, 176}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole batch is queued before the first frame, so the limits decide the split.
        // Speaker ids count up from 1 and stand for arrival order.
        for (std::size_t i = 0; i < c.texts.size(); ++i) nw_PushIncomingMessage(SpeechOf(uint16_t(i + 1), c.texts[i]));
        // Runs on across the frames of a case, so a line lost, repeated or swapped at a frame
        // boundary fails the comparison.
        uint16_t next = 1;
        for (const std::size_t count : c.frames) {
            g_speakers.clear();
            EXPECT_TRUE(nw_ProcessIncomingMessages());
            std::vector<uint16_t> expected(count);
            for (uint16_t& id : expected) id = next++;
            EXPECT_EQ(g_speakers, expected);
        }
        g_speakers.clear();
        // With the inbox drained the call returns false, where each frame that handled lines
        // returned true.
        EXPECT_FALSE(nw_ProcessIncomingMessages());
        EXPECT_TRUE(g_speakers.empty());
    }
}

TEST(DispatcherTable, EveryServerMessageHasAHandlerAndNothingElseHasOne) {
    // The 43 server codes of the numbering; every other code, up to the
    // widest type a frame can carry, is dropped.
    int handled = 0;
    // The counter is wider than the type: a uint16_t would wrap from 65535 to 0 and the loop would
    // never end.
    for (uint32_t type = 0; type <= 0xFFFF; ++type) {
        const bool server = nw_MessageDirection(uint16_t(type)) == MessageDirection::ServerMessage;
        EXPECT_EQ(nw_HasMessageHandler(uint16_t(type)), server) << "type " << type;
        if (server) ++handled;
    }
    // The comparison above would still hold if a code vanished from both the numbering and the
    // handlers; the fixed count catches that.
    EXPECT_EQ(handled, 43);
}
