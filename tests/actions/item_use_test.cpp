// Freeing both hands before a skill or a spell.
#include "actions/item_use.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/item_lists.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "support/feedback_recorder.h"
#include "support/game_state_fixture.h"

namespace {

class FreeHandsTest : public GameStateTest {
protected:
    FeedbackRecorder feedback_;
    std::vector<std::string> Logged() const { return feedback_.LogTexts(); }
};

TEST_F(FreeHandsTest, EmptyHandsSayNothing) {
    EquipmentSlots()[3] = 4;  // a worn torso item is no hand
    FreeHands(true);
    EXPECT_TRUE(Logged().empty());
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
    EXPECT_EQ(Logged(), std::vector<std::string>{"You free your hands."});
}

TEST_F(FreeHandsTest, ATwoHandedRowAndASilentCall) {
    EquipmentSlots()[1] = 6;
    EquipmentSlots()[5] = 6;
    FreeHands(false);
    EXPECT_EQ(EquipmentSlots()[1], 0);
    EXPECT_EQ(EquipmentSlots()[5], 0);
    EXPECT_TRUE(Logged().empty());
    EXPECT_TRUE(feedback_.ScreenLines().empty());
}

}  // namespace
