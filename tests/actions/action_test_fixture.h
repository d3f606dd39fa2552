#pragma once
// A game-state test of the player actions (the world tiles empty too) whose requests and feedback are
// recorded instead of sent: on-screen feedback is on, nothing waits for a
// click or an answer, no special attack is selected and no craft texts are
// kept, at the start and at the end of each test.
#include "state/game_options.h"
#include "state/pending_craft_messages.h"
#include "state/pending_prompt.h"
#include "support/feedback_recorder.h"
#include "support/world_state_fixture.h"
#include "support/request_recorder.h"

class ActionTest : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        onScreenFeedback_ = GetGameOptions().onScreenFeedback;
        GetGameOptions().onScreenFeedback = 1;
        ClearActionState();
    }
    void TearDown() override {
        ClearActionState();
        GetGameOptions().onScreenFeedback = onScreenFeedback_;
        WorldStateTest::TearDown();
    }
    static void ClearActionState() {
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        SetSelectedSpecialAttack(0);
        GetPendingCraftMessages() = PendingCraftMessages{};
    }

    RequestRecorder requests_;
    FeedbackRecorder feedback_;

private:
    uint8_t onScreenFeedback_ = 1;
};
