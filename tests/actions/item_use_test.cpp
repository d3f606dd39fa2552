// Freeing both hands before a skill or a spell.
#include "actions/item_use.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/item_lists.h"
#include "data/item_type.h"
#include "shell/feedback.h"
#include "state/game_state.h"

namespace {

class FreeHandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildItemTypeTable();
        ClearPlayerInventory();
        EquipmentSlots().fill(0);
        FeedbackSinks sinks;
        sinks.pushMessageLine = [this](const std::string& text, bool, bool, uint64_t) { shown.push_back(text); };
        sinks.addTextLogLine = [this](const std::string& text, int) { logged.push_back(text); };
        SetFeedbackSinksForTesting(sinks);
    }
    void TearDown() override {
        SetFeedbackSinksForTesting({});
        ClearPlayerInventory();
        EquipmentSlots().fill(0);
    }
    std::vector<std::string> shown;
    std::vector<std::string> logged;
};

TEST_F(FreeHandsTest, EmptyHandsSayNothing) {
    EquipmentSlots()[3] = 4;  // a worn torso item is no hand
    FreeHands(true);
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(EquipmentSlots()[3], 4);
}

TEST_F(FreeHandsTest, EmptiesBothHandsAndSaysSoOnce) {
    EquipmentSlots()[1] = 2;
    EquipmentSlots()[5] = 7;
    EquipmentSlots()[8] = 9;
    FreeHands(true);
    EXPECT_EQ(EquipmentSlots()[1], 0);
    EXPECT_EQ(EquipmentSlots()[5], 0);
    EXPECT_EQ(EquipmentSlots()[8], 9);
    EXPECT_EQ(logged, std::vector<std::string>{"You free your hands."});
}

TEST_F(FreeHandsTest, ATwoHandedRowAndASilentCall) {
    EquipmentSlots()[1] = 6;
    EquipmentSlots()[5] = 6;
    FreeHands(false);
    EXPECT_EQ(EquipmentSlots()[1], 0);
    EXPECT_EQ(EquipmentSlots()[5], 0);
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(shown.empty());
}

}  // namespace
