// What the network thread reports, and how: every start, failure and loss of
// a connection is an entry of the inbox, in its place among the messages,
// and nothing of the main thread's state changes until a frame takes them.
#include <gtest/gtest.h>

#include <vector>

#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/inbox.h"
#include "net/message_type.h"
#include "state/login_screen_state.h"
#include "support/connection_test_state.h"
#include "support/free_loopback_port.h"
#include "support/loopback_session.h"
#include "support/wait_until.h"

namespace {
constexpr int kWaitMs = 5000;

class ConnectionReports : public ::testing::Test {
protected:
    void SetUp() override { ResetConnectionForTest(); }
    void TearDown() override {
        ResetConnectionForTest();
        StopTestServer();
    }

    // Gathers the inbox's entries until the condition on them holds.
    std::vector<InboxEntry> TakeUntil(const std::function<bool(const std::vector<InboxEntry>&)>& enough) {
        std::vector<InboxEntry> taken;
        WaitUntil(
            [&] {
                for (InboxEntry& entry : nw_TakeIncomingMessages()) taken.push_back(std::move(entry));
                return enough(taken);
            },
            kWaitMs);
        return taken;
    }
    static bool Has(const std::vector<InboxEntry>& entries, InboxEntryKind kind) {
        for (const InboxEntry& entry : entries)
            if (entry.kind == kind) return true;
        return false;
    }
};

TEST_F(ConnectionReports, AStartTheServersMessagesAndTheLossComeInTheirOrder) {
    ASSERT_TRUE(StartTestServer());
    ASSERT_TRUE(ConnectSessionToTestServer(kWaitMs));
    NetworkMessage first(MsgSystemMessage);
    first.PushString("one");
    NetworkMessage second(MsgSystemMessage);
    second.PushString("two");
    TestServerSendMessage(first);
    TestServerSendMessage(second);
    ASSERT_TRUE(WaitForTestServerWrites(kWaitMs));
    TestServerCloseConnection();

    const std::vector<InboxEntry> entries =
        TakeUntil([](const std::vector<InboxEntry>& e) { return Has(e, InboxEntryKind::ConnectionLost); });
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].kind, InboxEntryKind::SessionStarted);
    EXPECT_EQ(entries[1].kind, InboxEntryKind::Message);
    EXPECT_EQ(entries[2].kind, InboxEntryKind::Message);
    EXPECT_EQ(entries[3].kind, InboxEntryKind::ConnectionLost);
    EXPECT_TRUE(nw_IsCurrentConnection(entries[0].connectionId));
    EXPECT_EQ(entries[3].connectionId, entries[0].connectionId);
    // The login screen hears of none of it before a frame carries it out.
    EXPECT_FALSE(IsConnected());
    EXPECT_FALSE(IsConnectFailed());
}

TEST_F(ConnectionReports, ARefusedConnectAndAWrongPinAreFailuresOfTheirAttempt) {
    PointClientAt(FreeLoopbackPort(), "unused");
    nw_ConnectToServer();
    std::vector<InboxEntry> entries =
        TakeUntil([](const std::vector<InboxEntry>& e) { return Has(e, InboxEntryKind::ConnectFailed); });
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(nw_IsCurrentConnection(entries[0].connectionId));
    EXPECT_FALSE(IsConnectFailed());

    ASSERT_TRUE(StartTestServer());
    PointClientAt(TestServerPort(), TestServerWrongPin());
    nw_Reconnect();
    entries = TakeUntil([](const std::vector<InboxEntry>& e) { return Has(e, InboxEntryKind::ConnectFailed); });
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].kind, InboxEntryKind::ConnectFailed);  // nothing started
    EXPECT_TRUE(nw_IsCurrentConnection(entries[0].connectionId));
    EXPECT_FALSE(Has(entries, InboxEntryKind::SessionStarted));
}

}  // namespace
