// The gates of the action request and the shared throttles, checked by what
// reaches the loopback server.
#include <gtest/gtest.h>

#include "actions/prompts.h"
#include "data/calendar.h"
#include "data/item_type.h"
#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "net/requests_account.h"
#include "net/requests_actions.h"
#include "net/requests_items.h"
#include "net/requests_queries.h"
#include "net/requests_speech.h"
#include "shell/base/feedback.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/login_screen_state.h"
#include "state/move_delay_bonus.h"
#include "state/pending_prompt.h"
#include "support/connection_test_state.h"
#include "support/feedback_recorder.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"

namespace {
using Bytes = std::vector<uint8_t>;
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;

Bytes ActionFrame(uint8_t code) { return {0x00, 0x04, 0, 0, 0, 1, code}; }

class Requests : public ::testing::Test {
protected:
    SeamGuard<ConnectionSeams> connectionSeams_{nw_GetConnectionSeams()};
    void SetUp() override {
        ASSERT_TRUE(StartTestServer({.keepFrames = true}));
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
        GetGameOptions().onScreenFeedback = 1;
        PlayerInventory().fill(ItemSlot{});
        ResetCalendar();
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

TEST_F(Requests, RefusalsShowTheirTextsWhereTheyBelong) {
    using Texts = std::vector<std::string>;
    const std::string heavy = "You can't move. Your bag is too heavy.";
    const std::string offMap = "You can't move there.";
    const std::string help = "You must wait at least 2 minutes between each help request.";
    const std::string wait = "You must wait to perform another action.";
    ActionTimers& timers = nw_GetActionTimers();
    const FeedbackRecorder shown;

    // A pack heavier than 18 x strength holds a step and starts the cooldown;
    // a ghost steps whatever it carries.
    BuildItemTypeTable();
    ASSERT_GT(GetItemType(1).weight, 0);
    PlayerInventory()[kFirstItemRow] = ItemSlot{1, 1, 0};
    GetPlayerState().strength = 0;
    nw_SendAction(1, false);
    EXPECT_EQ(timers.nextAction, g_testNowMs.load() + 250);
    AdvanceTestClock(251);
    GetPlayerState().isGhost = true;
    nw_SendAction(1, false);  // sent
    GetPlayerState().isGhost = false;
    PlayerInventory().fill(ItemSlot{});

    AdvanceTestClock(251);
    GetPlayerState().row = 0;
    nw_SendAction(2, false);            // off the map
    AdvanceTestClock(251);
    nw_SendAction(kActionHelp, false);  // sent
    AdvanceTestClock(251);
    nw_SendAction(kActionHelp, false);  // within 2 minutes
    nw_SendAction(kActionShopBuyList, false);   // the help's cooldown is over: sent
    nw_SendAction(kActionShopSellList, false);  // within the cooldown
    nw_SendAction(65, false);                   // a turn: no word
    EXPECT_TRUE(nw_ThrottleRequest());
    EXPECT_FALSE(nw_ThrottleRequest());
    EXPECT_EQ(shown.ScreenTexts(), (Texts{heavy, offMap, help, wait, wait}));
    EXPECT_EQ(shown.LogTexts(), (Texts{heavy, offMap, help}));  // the waits never reach the text log

    // With on-screen feedback off a refused request shows nothing at all.
    GetGameOptions().onScreenFeedback = 0;
    shown.Clear();
    AdvanceTestClock(11);
    nw_SendGuild("x");
    nw_SendGuild("refused");
    EXPECT_TRUE(shown.ScreenLines().empty());
    EXPECT_TRUE(shown.LogLines().empty());

    EXPECT_EQ(SentSoFar(), (std::vector<Bytes>{ActionFrame(1), ActionFrame(kActionHelp), ActionFrame(kActionShopBuyList),
                                               {0x00, 0x3F, 0, 0, 0, 5, 'x', 0, 0, 0, 1}}));
}

TEST_F(Requests, TheTimersAskForTheServerTimeWhenTheCalendarSaysSo) {
    ResetCalendar();
    SetServerTime(1700000000);
    nw_ProcessIncomingMessages();  // no world update yet: no request
    SetWorldStateReceived(true);
    nw_ProcessIncomingMessages();  // due: the request goes out and is marked
    const uint64_t sentTime = GetServerTime();  // as the request carried it
    EXPECT_TRUE(GetGameCalendar().requestMarked);
    nw_ProcessIncomingMessages();  // marked: not due again yet
    NetworkMessage expected(TimeSyncRequest);
    expected.PushU64(sentTime);
    EXPECT_EQ(SentSoFar(), (std::vector<Bytes>{expected.Serialize()}));

    // Without a session nothing is built and nothing is marked.
    nw_Disconnect();
    ResetCalendar();
    SetServerTime(1700000000);
    nw_SendTimeSync();
    EXPECT_FALSE(GetGameCalendar().requestMarked);
}

TEST_F(Requests, EquipAndTheTransferAnswers) {
    nw_SendEquip(5, 0);
    nw_SendConfirmTransfer(1);
    UseTestClock(1000100);  // past the request throttle
    nw_SendAcceptTransfer(0);
    UseTestClock(1000200);
    // Cancelling the two transfer questions answers them with a no.
    GetPendingPrompt() = PendingPrompt{11, 0, 0, ""};
    CancelPrompt();
    UseTestClock(1000300);
    GetPendingPrompt() = PendingPrompt{12, 0, 0, ""};
    CancelPrompt();
    EXPECT_EQ(SentSoFar(), (std::vector<Bytes>{{0x00, 19, 0, 0, 0, 2, 5, 0},
                                               {0x00, 103, 0, 0, 0, 1, 1},
                                               {0x00, 105, 0, 0, 0, 1, 0},
                                               {0x00, 103, 0, 0, 0, 1, 0},
                                               {0x00, 105, 0, 0, 0, 1, 0}}));
}

TEST_F(Requests, ABurstOfThrottledAndUngatedRequestsArrivesInTheOrderOfTheCalls) {
    // All in one millisecond: of the throttled ones only the first passes;
    // the ungated ones all go out, in between, in call order.
    EXPECT_TRUE(nw_SendChat("one"));
    EXPECT_TRUE(nw_SendUseItem(3));
    EXPECT_FALSE(nw_SendGuild("lost"));
    EXPECT_TRUE(nw_SendEquip(1, 3));
    EXPECT_TRUE(nw_SendNameQuery(7));
    EXPECT_FALSE(nw_SendBuy(1, 1));
    EXPECT_TRUE(nw_SendCraft(1200));
    AdvanceTestClock(11);
    EXPECT_TRUE(nw_SendBuy(1, 1));
    EXPECT_TRUE(nw_SendUseItem(4));

    const uint32_t pack = InventoryChecksum(PlayerInventory());
    const auto frame = [](uint16_t type, std::initializer_list<uint8_t> head, std::initializer_list<uint32_t> words) {
        NetworkMessage m(type);
        for (uint8_t b : head) m.PushU8(b);
        for (uint32_t w : words) m.PushU32(w);
        return m.Serialize();
    };
    NetworkMessage chat(ChatRequest);
    chat.PushString("one");
    EXPECT_EQ(SentSoFar(), (std::vector<Bytes>{chat.Serialize(), frame(UseItemRequest, {3}, {pack}),
                                               frame(EquipRequest, {1, 3}, {}), frame(NameQueryRequest, {0, 7}, {}),
                                               frame(CraftRequest, {0x04, 0xB0}, {pack}),
                                               frame(BuyRequest, {0, 1, 0, 1}, {pack}),
                                               frame(UseItemRequest, {4}, {pack})}));
}
