// The foreteller's and the old rings trader's requests: the service where the
// player stands, the gold against the price, worn rows, and the action
// cooldown the two requests share.
#include "actions/trader_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_test_fixture.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/trader_service.h"

namespace {

using Texts = std::vector<std::string>;

class TraderRequestTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        ResetNpcService();
    }
    void TearDown() override {
        ResetNpcService();
        ActionTest::TearDown();
    }
    void Stand(int32_t mode, uint32_t price, uint32_t gold) {
        ResetGameStateRecords();
        GetTraderService() = TraderService{mode, "offer", price};
        const GoldWords words = EncodeGold(gold);
        PlayerInventory()[0] = ItemSlot{words.first, words.second, 0};
        nw_ResetActionTimers();
        requests_.Clear();
        feedback_.Clear();
    }
};

TEST_F(TraderRequestTest, TheForetellerWantsItsPrice) {
    const struct {
        int32_t mode;
        uint32_t price, gold;
        Texts said;
        Texts requests;
    } cases[] = {
        {kTraderForeteller, 500, 500, {}, {"foretell(12)"}},
        {kTraderForeteller, 500, 499, {"You don't have enough gold."}, {}},
        {kTraderForeteller, 0, 0, {}, {"foretell(12)"}},
        {kTraderForeteller, 4000000000u, 10000000, {"You don't have enough gold."}, {}},  // compared unsigned
        {kTraderOldRings, 0, 500, {"You must be standing at the foreteller."}, {}},
        {kTraderNone, 0, 500, {"You must be standing at the foreteller."}, {}},
    };
    for (const auto& c : cases) {
        Stand(c.mode, c.price, c.gold);
        RequestForetelling(12);
        EXPECT_EQ(feedback_.LogTexts(), c.said) << c.price << " for " << c.gold;
        EXPECT_EQ(requests_.Calls(), c.requests) << c.price << " for " << c.gold;
    }
}

TEST_F(TraderRequestTest, TheOldRingsTraderTakesRowsThatAreNotWorn) {
    Stand(kTraderOldRings, 0, 0);
    PlayerInventory()[6] = ItemSlot{946, 2000, 0};
    EquipmentSlots()[8] = 6;
    RequestRingTrade(6, 947);
    EXPECT_EQ(feedback_.LogTexts(), Texts{"You cannot trade equipped items."});
    EquipmentSlots()[8] = 0;
    RequestRingTrade(6, 947);
    EXPECT_EQ(requests_.Calls(), Texts{"ringTrade(6,947)"});

    // Within the action cooldown the trader says nothing of its own.
    feedback_.Clear();
    requests_.Clear();
    RequestRingTrade(6, 947);
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(feedback_.ScreenTexts(), Texts{"You must wait to perform another action."});

    // A row the one-byte field cannot carry is never sent as another row.
    nw_ResetActionTimers();
    for (int row : {0, -1, 39, 262}) RequestRingTrade(row, 947);
    EXPECT_TRUE(requests_.Calls().empty());

    Stand(kTraderForeteller, 0, 0);
    RequestRingTrade(6, 947);
    EXPECT_EQ(feedback_.LogTexts(), Texts{"You must be standing at the old rings trader."});
    EXPECT_TRUE(requests_.Calls().empty());
}

}  // namespace
