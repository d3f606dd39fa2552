// The player's logout over loopback: its request written before the
// teardown, the login forgotten and a fresh connection afterwards.
#include "shell/logout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/handlers/dispatcher.h"
#include "net/requests_account.h"
#include "net/requests_actions.h"
#include "shell/base/screen_mode.h"
#include "state/login_screen_state.h"
#include "support/connection_test_state.h"
#include "support/seam_guard.h"
#include "support/test_server_client.h"

namespace {
using Bytes = std::vector<uint8_t>;
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;

std::vector<std::string> g_steps;
void RecordStep(const char* step) { g_steps.emplace_back(step); }

class Logout : public ::testing::Test {
protected:
    SeamGuard<ConnectionSeams> connectionSeams_{nw_GetConnectionSeams()};
    void SetUp() override {
        g_steps.clear();
        ResetConnectionForTest();
        UseTestClock(100000);
    }
    void TearDown() override {
        ResetConnectionForTest();
        StopTestServer();
    }

    void StartServer() { ASSERT_TRUE(StartTestServer({.keepFrames = true})); }
    void ConnectAndWait() { ASSERT_TRUE(ConnectToTestServer(kWaitMs)); }
};
}  // namespace

TEST_F(Logout, LogoutSendsItsRequestForgetsTheLoginAndConnectsAfresh) {
    StartServer();
    ConnectAndWait();
    nw_Login("alice", "pw");
    SetScreenMode(kScreenGame);
    nw_SendAction(kActionShopBuyList, false);  // starts the cooldown
    nw_GetConnectionSeams().teardownStep = RecordStep;
    nw_Logout();
    // The logout returns without waiting for its request to be written: the
    // teardown comes in a later frame.
    EXPECT_TRUE(g_steps.empty());
    EXPECT_TRUE(nw_IsReconnectPending());
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    EXPECT_FALSE(IsConnected());
    EXPECT_TRUE(nw_GetSavedCredentials().accountName.empty());
    EXPECT_TRUE(nw_GetSavedCredentials().password.empty());
    EXPECT_FALSE(nw_IsReconnecting());
    ASSERT_TRUE(PumpMessagesUntil([] { return !nw_IsReconnectPending(); }, kWaitMs));
    EXPECT_EQ(g_steps.front(), "stop-io-context");
    const auto frames = WaitForClientFrames(3, kWaitMs);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].bytes, (Bytes{0x00, 0x04, 0, 0, 0, 1, kActionLogout}));
    EXPECT_EQ(frames[2].connection, 1);
    ASSERT_TRUE(PumpMessagesUntil([] { return IsConnected(); }, kWaitMs));
    EXPECT_EQ(TestServerAcceptedCount(), 2);
    nw_ProcessIncomingMessages();
    EXPECT_FALSE(IsConnectFailed());
}
