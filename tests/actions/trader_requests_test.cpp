// The foreteller's and the old rings trader's requests and their refusals.
#include "actions/trader_requests.h"

#include <gtest/gtest.h>

#include "actions/item_lists.h"
#include "state/trader_service.h"
#include "support/feedback_recorder.h"
#include "support/game_state_fixture.h"
#include "support/request_recorder.h"

namespace {
class TraderRequestsTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        const GoldWords gold = EncodeGold(200);
        PlayerInventory()[0] = {gold.first, gold.second, 0};
        PlayerInventory()[4] = {591, 60, 1};
    }
    std::string Said() const { return feedback_.LogTexts().empty() ? "" : feedback_.LogTexts().back(); }
    RequestRecorder recorder_;
    FeedbackRecorder feedback_;
};
}  // namespace

TEST_F(TraderRequestsTest, TheForetellerTakesExactlyItsPrice) {
    struct Case {
        int32_t mode;
        uint32_t price;
        std::vector<std::string> sent;
        const char* said;
    } cases[] = {
        {kTraderForeteller, 200, {"foretell(9)"}, ""},
        {kTraderForeteller, 201, {}, "You don't have enough gold."},
        {kTraderOldRings, 0, {}, "You must be standing at the foreteller."},
        {kTraderNone, 0, {}, "You must be standing at the foreteller."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        recorder_.Clear();
        recorder_.AdvanceClock(1000);
        feedback_.Clear();
        GetTraderService() = TraderService{c.mode, "", c.price};
        RequestForetelling(9);
        EXPECT_EQ(recorder_.Calls(), c.sent);
        EXPECT_EQ(Said(), c.said);
    }
}

TEST_F(TraderRequestsTest, TheRingTraderTakesNoWornRing) {
    GetTraderService().mode = kTraderOldRings;
    RequestRingTrade(4, 591);
    EXPECT_EQ(recorder_.Calls(), (std::vector<std::string>{"ringTrade(4,591)"}));

    recorder_.Clear();
    recorder_.AdvanceClock(1000);
    EquipmentSlots()[kSecondRingSlot] = 4;
    RequestRingTrade(4, 591);
    EXPECT_TRUE(recorder_.Calls().empty());
    EXPECT_EQ(Said(), "You cannot trade equipped items.");

    GetTraderService().mode = kTraderForeteller;
    RequestRingTrade(4, 591);
    EXPECT_EQ(Said(), "You must be standing at the old rings trader.");
    EXPECT_TRUE(recorder_.Calls().empty());
}
