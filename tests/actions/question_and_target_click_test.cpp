// A quantity or yes/no question asked from the list windows or by the
// server, then a click that completes a target mode (the forced attack, a
// spell, a staff command) before the answer: the question keeps its kind,
// row and amount, and the answer acts on the stack it asked about. The
// requests go through the real builders to the recorder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_test_fixture.h"
#include "actions/chat_line.h"
#include "actions/item_use.h"
#include "actions/prompt_clicks.h"
#include "actions/target_mode.h"
#include "data/screen_geometry.h"
#include "platform/key_codes.h"
#include "shell/base/key_state.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/shop_lists.h"
#include "support/built_events.h"

namespace {
constexpr uint16_t kBread = 256;  // stacks
constexpr uint16_t kOrbOfSeeing = 357;
constexpr int32_t kPackRow = 5;       // 10 loaves
constexpr int32_t kOtherPackRow = 4;  // 3 loaves
constexpr int32_t kBankRow = 3;       // 40 loaves
constexpr int32_t kContainerRow = 2;  // 12 loaves
constexpr int32_t kOrbRow = 7;
constexpr uint16_t kCreature = 300;

class QuestionAndTargetClick : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        InitScreenCellGeometry();
        creatureCell_ = FindScreenCell(14, 13);
        emptyCell_ = FindScreenCell(13, 12);
        ASSERT_GE(creatureCell_, 0);
        ASSERT_GE(emptyCell_, 0);
    }
    void TearDown() override {
        ClearKeyStates();
        ActionTest::TearDown();
    }

    // Bread in the pack, the bank, the container and the merchant's lists,
    // the Orb of Seeing in the pack, a creature in front of the player.
    void Stage() {
        ResetGameStateRecords();
        ClearActionState();
        ClearKeyStates();
        requests_.Clear();
        requests_.AdvanceClock(1000);
        feedback_.Clear();
        WriteGoldSlot(PlayerInventory()[0], 500);
        PlayerInventory()[kOtherPackRow] = ItemSlot{kBread, 3, 2};
        PlayerInventory()[kPackRow] = ItemSlot{kBread, 10, 1};
        PlayerInventory()[kOrbRow] = ItemSlot{kOrbOfSeeing, 1, 3};
        WriteGoldSlot(BankContents()[0], 1000);
        BankContents()[kBankRow] = ItemSlot{kBread, 40, 1};
        PickupContents().slots[kContainerRow] = ItemSlot{kBread, 12, 1};
        ShopBuyList()[0] = ShopListEntry{kBread, 2};
        ShopSellList()[0] = ShopListEntry{kBread, 1};
        GetVisibleCells().creatureId[static_cast<std::size_t>(creatureCell_)] = kCreature;
    }
    // The click of a list window's button with Alt held.
    static void WithAlt(const std::function<void()>& click) {
        TrackKeyEvent(KeyPressEvent(kKeyLAlt));
        click();
        ClearKeyStates();  // Alt let go
    }
    void Answer(const std::string& line) {
        requests_.AdvanceClock(1000);  // past the cooldown the target click started
        ProcessChatLine(line);
    }

    int creatureCell_ = 0;
    int emptyCell_ = 0;
};

struct TargetClick {
    const char* what;
    int32_t mode;  // the mode pending before the click; 1000 for none
    bool onCreature;
    bool forced;
};

struct QuestionCase {
    const char* what;
    std::function<void()> ask;
    const char* answer;
    std::vector<std::string> answered;  // the requests of the answer
    // For a give or a bank transfer: the request of the click on the
    // recipient that follows the answer.
    std::vector<std::string> onRecipient = {};
};

bool Same(const PendingPrompt& a, const PendingPrompt& b) {
    return a.kind == b.kind && a.row == b.row && a.amount == b.amount;
}
}  // namespace

TEST_F(QuestionAndTargetClick, TheForcedAttackBeforeTheAnswerLeavesTheDropOnTheBreadItAskedAbout) {
    Stage();
    WithAlt([] { PromptDepositOrDrop(kPackRow); });
    CompleteTargetMode(creatureCell_, true);  // a right click on the creature
    Answer("5");
    EXPECT_EQ(requests_.Calls(), (std::vector<std::string>{"target(255,300)", "giveItem(255,5,5)"}));
    EXPECT_FALSE(IsPromptPending());
}

TEST_F(QuestionAndTargetClick, AGiveAskedBeforeASpellGivesTheBreadToThePlayerClickedAfterTheAnswer) {
    Stage();
    WithAlt([] { PromptGive(kPackRow); });
    SetTargetMode(214);  // a spell waiting for its target
    CompleteTargetMode(creatureCell_, false);
    Answer("5");
    EXPECT_EQ(GetTargetMode(), kGiveTargetMode);
    requests_.AdvanceClock(1000);
    CompleteTargetMode(creatureCell_, false);
    EXPECT_EQ(requests_.Calls(), (std::vector<std::string>{"target(214,300)", "giveItem(300,5,5)"}));
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
}

TEST_F(QuestionAndTargetClick, EveryQuestionOutlivesEveryTargetClickWhole) {
    const TargetClick clicks[] = {
        {"the forced attack on a creature", kNoTargetMode, true, true},
        {"a spell at a creature", 214, true, false},
        {"a spell on empty ground", 214, false, false},
        {"a staff command on empty ground", 220, false, false},
        {"Anatomy at a creature", 2, true, false},
    };
    const QuestionCase questions[] = {
        {"1 drop", [] { WithAlt([] { PromptDepositOrDrop(kPackRow); }); }, "5", {"giveItem(255,5,5)"}},
        {"2 give", [] { WithAlt([] { PromptGive(kPackRow); }); }, "5", {}, {"giveItem(300,5,5)"}},
        {"3 take", [] { WithAlt([] { PromptTake(kContainerRow); }); }, "5", {"take(2,5)"}},
        {"4 buy", [] { WithAlt([] { PromptBuy(kBread); }); }, "5", {"buy(256,5)"}},
        {"5 sell", [] { WithAlt([] { PromptSell(kPackRow, 0, kBread); }); }, "5", {"giveItem(254,5,5)"}},
        {"6 deposit",
         [] {
             GetPlayerState().proximity.inBank = true;
             WithAlt([] { PromptDepositOrDrop(kPackRow); });
         },
         "5", {"giveItem(255,5,5)"}},
        {"7 withdraw", [] { WithAlt([] { PromptWithdraw(kBankRow); }); }, "5", {"withdraw(3,5)"}},
        {"8 locate", [] { UseInventoryItem(kOrbRow); }, "Bob", {"locate(bob)"}},
        // Nothing answers a trade question: the line is spoken and it stays.
        {"9 trade", [] { GetPendingPrompt().kind = kPromptTrade; }, "5", {"chat(5)"}},
        {"10 bank transfer", [] { WithAlt([] { PromptTransfer(kBankRow); }); }, "5", {}, {"transfer(300,3,5,256,40)"}},
        {"11 confirm own transfer", [] { GetPendingPrompt().kind = kPromptConfirmTransfer; }, "y", {"request(103)+1 bytes"}},
        {"12 accept a transfer", [] { GetPendingPrompt().kind = kPromptAcceptTransfer; }, "y", {"request(105)+1 bytes"}},
    };
    for (const TargetClick& click : clicks) {
        for (const QuestionCase& q : questions) {
            SCOPED_TRACE(std::string(q.what) + ", then " + click.what);
            Stage();
            q.ask();
            ASSERT_TRUE(IsPromptPending());
            const PendingPrompt asked = GetPendingPrompt();
            SetTargetMode(click.mode);
            CompleteTargetMode(click.onCreature ? creatureCell_ : emptyCell_, click.forced);
            EXPECT_EQ(GetTargetMode(), kNoTargetMode);
            EXPECT_TRUE(Same(GetPendingPrompt(), asked));

            requests_.Clear();
            Answer(q.answer);
            EXPECT_EQ(requests_.Calls(), q.answered);
            if (q.onRecipient.empty()) continue;
            requests_.Clear();
            requests_.AdvanceClock(1000);
            CompleteTargetMode(creatureCell_, false);
            EXPECT_EQ(requests_.Calls(), q.onRecipient);
        }
    }
}

TEST_F(QuestionAndTargetClick, AGiveWhoseRowAQuestionTookOverEndsUnsentAndTheQuestionWaits) {
    Stage();
    PromptGive(kOtherPackRow);  // one loaf, waiting for the recipient
    ASSERT_EQ(GetTargetMode(), kGiveTargetMode);
    WithAlt([] { PromptDepositOrDrop(kPackRow); });
    CompleteTargetMode(creatureCell_, false);
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    EXPECT_EQ(GetPendingPrompt().kind, kPromptDrop);
    EXPECT_EQ(GetPendingPrompt().row, kPackRow);
    Answer("5");
    EXPECT_EQ(requests_.Calls(), std::vector<std::string>{"giveItem(255,5,5)"});
}
