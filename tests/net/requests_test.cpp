// The gates of the action request and the shared throttles, checked by what
// reaches the loopback server.
#include <gtest/gtest.h>

#include "net/connection.h"
#include "net/dispatcher.h"
#include "net/move_delay_bonus.h"
#include "net/requests.h"
#include "net_test_helpers.h"
#include "shell/login_state.h"
#include "state/game_state.h"
#include "support/tls_test_server.h"

namespace {
using Bytes = std::vector<uint8_t>;
constexpr int kWaitMs = 5000;

Bytes ActionFrame(uint8_t code) { return {0x00, 0x04, 0, 0, 0, 1, code}; }

class Requests : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartTestServer());
        ResetConnectionForTest();
        UseTestClock(1000000);
        PointClientAt(TestServerPort(), TestServerPin());
        nw_ConnectToServer();
        ASSERT_TRUE(WaitUntil([] { return nw_HasSession(); }, kWaitMs));
        PlayerState& player = GetPlayerState();
        player = PlayerState{};
        player.row = 100;
        player.col = 100;
        player.strength = 10;
        GetStepScroll() = StepScroll{};
        SetMoveDelayBonus(0);
    }
    void TearDown() override {
        ResetConnectionForTest();
        StopTestServer();
    }

    // Sends a marker frame and returns everything received before it.
    std::vector<Bytes> SentSoFar() {
        NetworkMessage marker(0xFFFF);
        nw_SendMessage(marker);
        std::vector<Bytes> sent;
        WaitUntil(
            [&] {
                const auto frames = ClientFrames();
                return !frames.empty() && frames.back().bytes == marker.Serialize();
            },
            kWaitMs);
        for (const auto& frame : ClientFrames()) {
            if (frame.bytes != marker.Serialize()) sent.push_back(frame.bytes);
        }
        return sent;
    }
};
}  // namespace

TEST_F(Requests, StepsWaitForTheirCooldownAndTheScroll) {
    ActionTimers& timers = nw_GetActionTimers();
    nw_SendAction(1, false);                           // passes: first action
    EXPECT_EQ(timers.nextAction, 1000250u);
    AdvanceTestClock(100);
    nw_SendAction(4, true);                            // forced does not help a step
    AdvanceTestClock(60);                              // 160 ms after the first
    SetMoveDelayBonus(100);
    nw_SendAction(4, false);                           // deadline 1000150: passes
    AdvanceTestClock(300);
    GetStepScroll().offsetX = 16;
    nw_SendAction(5, false);                           // still scrolling: nothing
    GetStepScroll().offsetX = 0;
    GetPlayerState().row = 0;
    const uint64_t now = g_testNowMs.load();
    nw_SendAction(2, false);                           // off the map: nothing, cooldown starts
    EXPECT_EQ(timers.nextAction, now + 250);
    EXPECT_EQ(SentSoFar(), (std::vector<Bytes>{ActionFrame(1), ActionFrame(4)}));
}

TEST_F(Requests, OtherCodesAndTheHelpInterval) {
    ActionTimers& timers = nw_GetActionTimers();
    nw_SendAction(kActionShopSellList, false);          // passes, cooldown starts
    const uint64_t cooldown = timers.nextAction;
    nw_SendAction(kActionPackRefresh, true);            // forced, cooldown unchanged
    EXPECT_EQ(timers.nextAction, cooldown);
    nw_SendAction(63, false);                           // a turn during the cooldown: dropped
    nw_SendAction(kActionShopBuyList, false);           // refused
    nw_SendAction(kActionContainerRefresh, true);       // forced: sent, cooldown restarts
    EXPECT_EQ(timers.nextAction, g_testNowMs.load() + 250);

    nw_SendAction(kActionHelp, true);                   // first help: sent
    AdvanceTestClock(60000);
    nw_SendAction(kActionHelp, true);                   // within 2 minutes: refused
    AdvanceTestClock(61000);
    nw_SendAction(kActionHelp, false);                  // 121 s after the first: sent
    nw_SendAction(0, true);                             // code 0 is never sent
    EXPECT_EQ(SentSoFar(), (std::vector<Bytes>{ActionFrame(kActionShopSellList), ActionFrame(kActionPackRefresh),
                                               ActionFrame(kActionContainerRefresh), ActionFrame(kActionHelp),
                                               ActionFrame(kActionHelp)}));
}

TEST_F(Requests, TheThrottlesAreIndependentAndRefuseUpToTheirDeadline) {
    ActionTimers& timers = nw_GetActionTimers();
    EXPECT_TRUE(nw_ThrottleAction());
    EXPECT_EQ(timers.nextRequest, 0u);
    AdvanceTestClock(100);
    EXPECT_FALSE(nw_ThrottleAction());
    EXPECT_EQ(timers.nextAction, 1000250u);  // a refusal does not lengthen the wait
    EXPECT_TRUE(nw_ThrottleRequest());
    EXPECT_EQ(timers.nextAction, 1000250u);
    AdvanceTestClock(150);                   // exactly at the deadline: still refused
    EXPECT_FALSE(nw_ThrottleAction());
    AdvanceTestClock(1);
    EXPECT_TRUE(nw_ThrottleAction());

    nw_ResetActionTimers();
    EXPECT_TRUE(nw_ThrottleAction());
    EXPECT_TRUE(nw_ThrottleRequest());
}

TEST_F(Requests, TimeSyncOnlyWithASession) {
    nw_SendTimeSync();
    EXPECT_EQ(SentSoFar(), (std::vector<Bytes>{{0x00, 0x53, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0}}));
    nw_Disconnect();
    EXPECT_FALSE(nw_SendMessage(NetworkMessage(1)));
    nw_SendTimeSync();  // nothing to send to, nothing happens
}
