// Game-event texts and the side effects some codes carry.
#include <gtest/gtest.h>

#include <set>

#include "actions/craft_texts.h"
#include "actions/prompts.h"
#include "data/game_texts.h"
#include "game_texts_recorder.h"
#include "shell/game_message_sinks.h"
#include "shell/game_messages.h"
#include "ui/windows/pickup_window.h"

namespace {
// Runs ShowGameMessage with its outside calls going to the recorder. The craft texts, the pending
// prompt, the target mode and the pickup window are global and change what some codes do, so each
// test starts with them cleared.
class GameMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartRecordingGameTexts();
        GetCraftResultTexts() = CraftResultTexts{};
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        SetPickupInventoryWindowOpen(false);
    }
    // Puts the real sinks back and clears the craft texts and the window flag, which would
    // otherwise reach tests outside this fixture.
    void TearDown() override {
        StopRecordingGameTexts();
        SetPickupInventoryWindowOpen(false);
        GetCraftResultTexts() = CraftResultTexts{};
    }
};

// Codes inside the table's range that have no text; the first three show nothing at all.
const std::set<int> kCodesWithoutText = {33, 76, 84, 168};
const std::set<int> kImportantCodes = {110, 111, 133, 147};

// Goes through codes 1 to 176 and expects one line each, sent to the chat. Four codes have no
// text, which leaves 172 lines.
TEST_F(GameMessageTest, EveryDefinedCodeShowsOneChatLineWithItsFlags) {
    int shown = 0;
    for (int code = 1; code <= 176; ++code) {
        if (code == 168) continue;  // cancels the prompt, covered below
        // Emptied for each code, so the size check below counts this code's lines alone.
        RecordedFeedback().clear();
        ShowGameMessage(static_cast<uint8_t>(code));
        if (kCodesWithoutText.count(code) != 0) {
            EXPECT_TRUE(RecordedFeedback().empty()) << code;
            continue;
        }
        ASSERT_EQ(RecordedFeedback().size(), 1u) << code;
        const FeedbackLine& line = RecordedFeedback()[0];
        EXPECT_EQ(line.text, GameMessageText(code)) << code;
        EXPECT_FALSE(line.text.empty()) << code;
        EXPECT_EQ(line.important, kImportantCodes.count(code) != 0) << code;
        EXPECT_TRUE(line.toChat) << code;
        ++shown;
    }
    EXPECT_EQ(shown, 172);
}

// Codes 10, 11, 13 and 32 share one text, so a text does not identify its code.
TEST_F(GameMessageTest, TextsAreTheGamesOwn) {
    struct Row {
        int code;
        const char* text;
    };
    const Row rows[] = {
        {1, "You fail to harvest any logs."},
        {10, "You are unable to determine anything useful."},
        {11, "You are unable to determine anything useful."},
        {13, "You are unable to determine anything useful."},
        {32, "You are unable to determine anything useful."},
        {25, "You feel like you couldn't eat another bite."},
        {43, "You failed to make the item."},
        {44, "You successfully made the item."},
        {89, "There are no Game Masters available right now.  Please try again later."},
        {91, "Quest completed!"},
        {128, "Ranger's Swiftness!"},
        {151, "Invalid item for bank tranfer."},
        {158, "Waiting on recipient's reponse..."},
        {166, "Item to transfer is no longer found in the requester's bank account."},
        {176, "Whispering is currently turned off."},
    };
    for (const Row& row : rows) EXPECT_EQ(GameMessageText(row.code), row.text) << row.code;
}

// The prompt and the open window are bait: a code that wrongly cancelled the prompt or refreshed
// the container would show up in the kind or in the recorded calls. The codes are the gaps and the
// values just past the table up to the largest byte.
TEST_F(GameMessageTest, CodesOutsideTheTableDoNothing) {
    GetPendingPrompt() = PendingPrompt{1, 5, 20, "12"};
    SetPickupInventoryWindowOpen(true);
    for (int code : {0, 33, 76, 84, 177, 200, 255}) ShowGameMessage(static_cast<uint8_t>(code));
    EXPECT_EQ(GetPendingPrompt().kind, 1);
    EXPECT_TRUE(RecordedCalls().empty());
    // The lookups take plain ints, so -1 and 1000 are tried here; the byte cast above would turn
    // them into 255 and 232.
    for (int code : {-1, 0, 177, 1000}) {
        EXPECT_TRUE(GameMessageText(code).empty()) << code;
        EXPECT_FALSE(IsImportantGameMessage(code)) << code;
    }
}

// With empty craft texts, codes 43 and 44 fall back to their table texts. Once set, the craft
// texts replace them and are not used up: the second 43 shows the same line, and both texts are
// still there at the end.
TEST_F(GameMessageTest, CraftResultsPreferTheCraftingTexts) {
    ShowGameMessage(43);
    ShowGameMessage(44);
    GetCraftResultTexts() = CraftResultTexts{"You successfully craft the arrows.", "You fail to craft the arrows."};
    ShowGameMessage(43);
    ShowGameMessage(43);
    ShowGameMessage(44);
    const std::vector<FeedbackLine> expected = {
        {"You failed to make the item.", false, true},
        {"You successfully made the item.", false, true},
        {"You fail to craft the arrows.", false, true},
        {"You fail to craft the arrows.", false, true},
        {"You successfully craft the arrows.", false, true},
    };
    EXPECT_EQ(RecordedFeedback(), expected);
    EXPECT_EQ(GetCraftResultTexts().failureText, "You fail to craft the arrows.");
    EXPECT_EQ(GetCraftResultTexts().successText, "You successfully craft the arrows.");
}

// Code 69 asks for the contents again only if the pickup window is open. The refresh then follows
// the message in a fixed order: clear the contents without keeping the title, then send action 16
// with its forced flag set.
TEST_F(GameMessageTest, PickedLockRefreshesOnlyAnOpenContainer) {
    ShowGameMessage(69);
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"feedback"});

    RecordedCalls().clear();
    SetPickupInventoryWindowOpen(true);
    ShowGameMessage(69);
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"feedback", "clear 0", "action 16 1"}));
    EXPECT_EQ(RecordedFeedback().back().text, "You have successfully picked the lock.");
}

// Unlike code 69, code 74 makes the same three calls whether the window is open or closed.
TEST_F(GameMessageTest, DisarmedTrapAlwaysRefreshesTheContainer) {
    for (bool open : {false, true}) {
        // Without this the second round would be compared with the calls of both rounds.
        RecordedCalls().clear();
        SetPickupInventoryWindowOpen(open);
        ShowGameMessage(74);
        EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"feedback", "clear 0", "action 16 1"})) << open;
    }
    EXPECT_EQ(RecordedFeedback().back().text, "You have successfully disarmed the trap.");
}

// The recorder keeps one list for all kinds of call, which is what lets the order of sound and
// text be checked.
TEST_F(GameMessageTest, QuestCompletedPlaysItsSoundFirst) {
    ShowGameMessage(91);
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"sound 201", "feedback"}));
}

// Starts from a prompt and a target mode that are both set, so the reset is visible in each field.
TEST_F(GameMessageTest, CancelPromptCodeResetsThePromptAndTargetMode) {
    GetPendingPrompt() = PendingPrompt{1, 5, 20, "12"};
    SetTargetMode(12);
    ShowGameMessage(168);
    EXPECT_EQ(GetPendingPrompt().kind, 0);
    EXPECT_EQ(GetPendingPrompt().row, 0);
    EXPECT_EQ(GetPendingPrompt().amount, 0);
    EXPECT_TRUE(GetPendingPrompt().text.empty());
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    // The only line it may bring is the cancelled prompt's own notice.
    for (const FeedbackLine& line : RecordedFeedback()) EXPECT_EQ(line.text, "Drop cancelled.");
    // Passes with no calls too; what it rules out is a sound, a clear or an action.
    for (const std::string& call : RecordedCalls()) EXPECT_EQ(call, "feedback");
}

// Uses no fixture, because it starts and stops the recorder itself. After the stop each of the
// four sinks must again hold a function that can be called.
TEST(GameTextSinksTest, ResetRestoresTheRealServices) {
    StartRecordingGameTexts();
    StopRecordingGameTexts();
    const GameTextSinks& sinks = GetGameTextSinks();
    EXPECT_NE(sinks.showFeedback, nullptr);
    EXPECT_NE(sinks.playSound, nullptr);
    EXPECT_NE(sinks.clearPickupContents, nullptr);
    EXPECT_NE(sinks.sendAction, nullptr);
}
}  // namespace
