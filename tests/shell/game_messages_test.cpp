// ShowGameMessage and ShowClientNotice: what each code shows, and the side
// effects some codes carry.
#include "shell/base/feedback.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actions/prompts.h"
#include "data/client_notices.h"
#include "data/game_texts.h"
#include "net/message_type.h"
#include "shell/game_messages.h"
#include "state/pending_craft_messages.h"
#include "state/pending_prompt.h"
#include "support/game_message_recorder.h"
#include "support/handler_test_fixture.h"
#include "ui/windows/pickup_inventory_window.h"

namespace {
// The prompt, target mode, craft texts and pickup window flag live outside the fixture, so a new
// fixture object per test does not reset them. They are put back both before and after each test,
// and recorder_ starts empty because it is a member.
class GameMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetPendingCraftMessages() = PendingCraftMessages{};
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        SetPickupInventoryWindowOpen(false);
    }
    void TearDown() override {
        SetPickupInventoryWindowOpen(false);
        GetPendingCraftMessages() = PendingCraftMessages{};
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
    }
    // Calls keeps the order across kinds of output, such as "sound 201" before "feedback", while
    // Feedback keeps each line's text, importance and chat flag.
    std::vector<std::string>& Calls() const { return recorder_.Calls(); }
    std::vector<RecordedFeedback>& Feedback() const { return recorder_.Feedback(); }

    GameMessageRecorder recorder_;
};

TEST_F(GameMessageTest, EveryCodeWithATextShowsItAsOneChatLineWithItsImportance) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int code = 0; code <= 255; ++code) {
        if (code == 168) continue;  // cancels the prompt, covered below
        // Without this, lines from earlier codes would add up and break the count of one below.
        recorder_.Clear();
        ShowGameMessage(static_cast<uint8_t>(code));
        const std::string text(GameMessageText(code));
        if (text.empty()) {
            EXPECT_TRUE(Calls().empty()) << code;
            continue;
        }
        // Only the feedback lines are counted, since a code such as 91 also records a sound. The
        // assert stops the test before index 0 is read from an empty list.
        ASSERT_EQ(Feedback().size(), 1u) << code;
        EXPECT_EQ(Feedback()[0], (RecordedFeedback{text, IsImportantGameMessage(code), true})) << code;
    }
}

TEST_F(GameMessageTest, CodesWithoutATextLeaveThePromptAlone) {
    // The non-zero kind makes a reset visible, and the open window gives a stray container refresh
    // the chance to show up in Calls.
    GetPendingPrompt() = PendingPrompt{1, 5, 20, "12"};
    SetPickupInventoryWindowOpen(true);
    for (int code : {0, 33, 76, 84, 177, 200, 255}) ShowGameMessage(static_cast<uint8_t>(code));
    EXPECT_EQ(GetPendingPrompt().kind, 1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(GameMessageTest, CraftResultsPreferTheCraftingTexts) {
    // With no craft texts pending, 43 (failure) and 44 (success) fall back to their general texts.
    ShowGameMessage(43);
    ShowGameMessage(44);
    GetPendingCraftMessages() = PendingCraftMessages{"You successfully craft the arrows.", "You fail to craft the arrows."};
    // Sent twice to show that using a craft text does not consume it: both times the failure text
    // appears, and both texts are still stored at the end.
    ShowGameMessage(43);
    ShowGameMessage(43);
    ShowGameMessage(44);
    const std::vector<RecordedFeedback> expected = {
        {"You failed to make the item.", false, true},
        {"You successfully made the item.", false, true},
        {"You fail to craft the arrows.", false, true},
        {"You fail to craft the arrows.", false, true},
        {"You successfully craft the arrows.", false, true},
    };
    // Nothing is cleared in between, so this one comparison fixes the number of lines and their
    // order over all five messages.
    EXPECT_EQ(Feedback(), expected);
    EXPECT_EQ(GetPendingCraftMessages().failureText, "You fail to craft the arrows.");
    EXPECT_EQ(GetPendingCraftMessages().successText, "You successfully craft the arrows.");
}

TEST_F(GameMessageTest, PickedLockRefreshesOnlyAnOpenContainer) {
    // SetUp left the window closed, so the text comes alone, with no clear or action after it.
    ShowGameMessage(69);
    EXPECT_EQ(Calls(), std::vector<std::string>{"feedback"});

    recorder_.Clear();
    SetPickupInventoryWindowOpen(true);
    ShowGameMessage(69);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"feedback", "clear 0", "action 16 1"}));
    EXPECT_EQ(Feedback().back().text, "You have successfully picked the lock.");
}

TEST_F(GameMessageTest, DisarmedTrapAlwaysRefreshesTheContainer) {
    // Unlike code 69, code 74 must give the same three calls whether the window is open or closed.
    for (bool open : {false, true}) {
        recorder_.Clear();
        SetPickupInventoryWindowOpen(open);
        ShowGameMessage(74);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"feedback", "clear 0", "action 16 1"})) << open;
    }
    EXPECT_EQ(Feedback().back().text, "You have successfully disarmed the trap.");
}

TEST_F(GameMessageTest, QuestCompletedPlaysItsSoundFirst) {
    ShowGameMessage(91);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"sound 201", "feedback"}));
}

TEST_F(GameMessageTest, CancelPromptCodeResetsThePromptAndTargetMode) {
    // Every field starts with a non-default value, so each check below fails if the reset misses
    // that field.
    GetPendingPrompt() = PendingPrompt{1, 5, 20, "12"};
    SetTargetMode(12);
    ShowGameMessage(168);
    EXPECT_EQ(GetPendingPrompt().kind, 0);
    EXPECT_EQ(GetPendingPrompt().row, 0);
    EXPECT_EQ(GetPendingPrompt().amount, 0);
    EXPECT_TRUE(GetPendingPrompt().text.empty());
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    // The only line it brings is the cancelled prompt's own notice.
    EXPECT_EQ(Feedback(), (std::vector<RecordedFeedback>{{"Drop cancelled.", false, false}}));
    EXPECT_EQ(Calls(), std::vector<std::string>{"feedback"});
}

TEST_F(GameMessageTest, ANoticeShowsWithItsOwnFlagsAndAnIdWithoutOneShowsNothing) {
    // The range starts below zero because ids are signed; a negative id must be looked up without
    // harm.
    for (int id = -5; id <= 200; ++id) {
        recorder_.Clear();
        ShowClientNotice(id);
        const ClientNotice* notice = FindClientNotice(id);
        if (notice == nullptr) {
            EXPECT_TRUE(Calls().empty()) << id;
            continue;
        }
        EXPECT_EQ(Feedback(), (std::vector<RecordedFeedback>{{notice->text, notice->important, notice->toChat}})) << id;
    }
    recorder_.Clear();
    // The extremes of the type catch an id that is narrowed or offset before its range is checked.
    ShowClientNotice(INT32_MIN);
    ShowClientNotice(INT32_MAX);
    EXPECT_TRUE(Calls().empty());
}

// The server's game-event message through the game screen's delivery, as
// start-up installs it.
using GameEventDelivery = HandlerTest;

TEST_F(GameEventDelivery, GameEventShowsTheTextOfItsCode) {
    GetFeedbackOutput().showGameMessage = DeliverGameMessage;
    // Each Dispatch must succeed, even for a code without text: the message counts as handled and
    // simply adds no line, so three messages leave one recorded call.
    ASSERT_TRUE(Dispatch(Body(MsgGameEvent).U8(3)));
    ASSERT_TRUE(Dispatch(Body(MsgGameEvent).U8(0)));    // no text
    ASSERT_TRUE(Dispatch(Body(MsgGameEvent).U8(250)));  // beyond the table
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"system: You are hidden."});
}
}  // namespace
