// A quantity or yes/no question asked from the list windows or by the
// server, then a click that completes a target mode (the forced attack, a
// spell, a staff command) before the answer: the question keeps its kind,
// row and amount, and the answer acts on the stack it asked about. A plain
// give or bank transfer and a question take each other's place, each ending
// the other with its notice; an answer or a recipient click whose row no
// longer holds what it was about sends nothing. The requests go through the
// real builders to the recorder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_test_fixture.h"
#include "actions/chat_line.h"
#include "actions/item_use.h"
#include "actions/prompt_clicks.h"
#include "actions/prompts.h"
#include "actions/target_mode.h"
#include "data/screen_geometry.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "platform/key_codes.h"
#include "shell/base/key_state.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/shop_lists.h"
#include "support/built_events.h"
#include "support/window_open_recorder.h"

namespace {
constexpr uint16_t kBread = 256;  // stacks
constexpr uint16_t kOrbOfSeeing = 357;
constexpr int32_t kPackRow = 5;       // 10 loaves
constexpr int32_t kOtherPackRow = 4;  // 3 loaves
constexpr int32_t kBankRow = 3;       // 40 loaves
constexpr int32_t kContainerRow = 2;  // 12 loaves
constexpr int32_t kOtherBankRow = 6;  // 8 loaves
constexpr int32_t kOrbRow = 7;
constexpr uint16_t kKatana = 1;  // does not stack
constexpr uint16_t kCreature = 300;
constexpr uint16_t kCheapCreature = 200;  // one the gold request can name

class QuestionAndTargetClick : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        InitScreenCellGeometry();
        creatureCell_ = FindScreenCell(14, 13);
        cheapCreatureCell_ = FindScreenCell(13, 14);
        emptyCell_ = FindScreenCell(13, 12);
        ASSERT_GE(creatureCell_, 0);
        ASSERT_GE(cheapCreatureCell_, 0);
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
        BankContents()[kOtherBankRow] = ItemSlot{kBread, 8, 2};
        WriteGoldSlot(PickupContents().slots[0], 70);
        PickupContents().slots[kContainerRow] = ItemSlot{kBread, 12, 1};
        ShopBuyList()[0] = ShopListEntry{kBread, 2};
        ShopSellList()[0] = ShopListEntry{kBread, 1};
        GetVisibleCells().creatureId[static_cast<std::size_t>(creatureCell_)] = kCreature;
        GetVisibleCells().creatureId[static_cast<std::size_t>(cheapCreatureCell_)] = kCheapCreature;
        // The shop pages that a purchase and a sale are asked on.
        windows_.Open(kShopBuyWindow);
        windows_.Open(kShopSellWindow);
    }
    // A withdrawal or a bank transfer is asked at the banker, as the bank
    // window opens only there.
    static void AtTheBanker() { GetPlayerState().proximity.inBank = true; }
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

    WindowOpenRecorder windows_;
    int creatureCell_ = 0;
    int cheapCreatureCell_ = 0;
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
        {"7 withdraw",
         [] {
             AtTheBanker();
             WithAlt([] { PromptWithdraw(kBankRow); });
         },
         "5", {"withdraw(3,5)"}},
        {"8 locate", [] { UseInventoryItem(kOrbRow); }, "Bob", {"locate(bob)"}},
        // Nothing answers a trade question: the line is spoken and it stays.
        {"9 trade", [] { GetPendingPrompt().kind = kPromptTrade; }, "5", {"chat(5)"}},
        {"10 bank transfer",
         [] {
             AtTheBanker();
             WithAlt([] { PromptTransfer(kBankRow); });
         },
         "5", {}, {"transfer(300,3,5,256,40)"}},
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

// The two orders: a question, then a plain give or bank transfer of another
// row; and a plain give or transfer, then a question. The later one ends the
// earlier with its notice and takes its place; only what it is about moves.
TEST_F(QuestionAndTargetClick, APlainGiveAndAQuestionEachEndTheOtherWithItsNotice) {
    struct Case {
        const char* what;
        std::function<void()> first;
        std::function<void()> then;
        std::vector<std::string> shown;
        int clickCell;
        std::vector<std::string> onClick;
        std::vector<std::string> onAnswer;  // "5" typed after the click
    };
    const auto altDrop = [] { WithAlt([] { PromptDepositOrDrop(kPackRow); }); };
    const auto altWithdraw = [] {
        AtTheBanker();
        WithAlt([] { PromptWithdraw(kBankRow); });
    };
    const Case cases[] = {
        {"a drop question, then a plain give of other bread", altDrop, [] { PromptGive(kOtherPackRow); },
         {"How many do you want to drop?", "Drop cancelled.", "Target the recipient."}, creatureCell_,
         {"giveItem(300,4,1)"}, {"chat(5)"}},
        {"a drop question, then a plain give of the gold", altDrop, [] { PromptGive(0); },
         {"How many do you want to drop?", "Drop cancelled.", "Target the recipient."}, cheapCreatureCell_,
         {"giveGold(200,1)"}, {"chat(5)"}},
        {"a withdraw question, then a plain transfer of another bank row", altWithdraw,
         [] { PromptTransfer(kOtherBankRow); },
         {"How many do you want to withdraw?", "Withdrawal cancelled.", "Target the recepient."}, creatureCell_,
         {"transfer(300,6,1,256,8)"}, {"chat(5)"}},
        {"a plain give, then a drop question", [] { PromptGive(kOtherPackRow); }, altDrop,
         {"Target the recipient.", "Give cancelled.", "How many do you want to drop?"}, creatureCell_, {},
         {"giveItem(255,5,5)"}},
        {"a plain transfer, then a withdraw question", [] { PromptTransfer(kOtherBankRow); }, altWithdraw,
         {"Target the recepient.", "Bank transfer cancelled.", "How many do you want to withdraw?"}, creatureCell_,
         {}, {"withdraw(3,5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage();
        c.first();
        c.then();
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown);
        requests_.AdvanceClock(1000);
        CompleteTargetMode(c.clickCell, false);
        EXPECT_EQ(requests_.Calls(), c.onClick);
        requests_.Clear();
        Answer("5");
        EXPECT_EQ(requests_.Calls(), c.onAnswer);
        EXPECT_FALSE(IsPromptPending());
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    }
}

// A question, or a give or transfer waiting for its recipient, remembers the
// item its row held (the gold line its gold); when the row holds something
// else, or the list it points into is gone, or what the answer needs has
// gone (the banker, the shop page), the answer or the click cancels with the
// kind's notice and sends nothing.
TEST_F(QuestionAndTargetClick, AnAnswerOrARecipientClickActsOnlyWhileItsRowHoldsWhatItWasAbout) {
    struct Case {
        const char* what;
        std::function<void()> ask;
        std::function<void()> change;
        const char* answer;  // nullptr: a click on the recipient instead
        const char* cancelled;
    };
    const auto katanaInto = [](ItemSlotList& list, int32_t row) {
        return [&list, row] { list[static_cast<std::size_t>(row)] = ItemSlot{kKatana, 90, 1}; };
    };
    ItemSlotList& pack = PlayerInventory();
    ItemSlotList& bank = BankContents();
    const auto packKatana = katanaInto(pack, kPackRow);
    const auto bankKatana = katanaInto(bank, kBankRow);
    const auto answered = [this](const std::function<void()>& ask) {
        return [this, ask] {
            ask();
            Answer("5");
        };
    };
    const auto altGive = [] { WithAlt([] { PromptGive(kPackRow); }); };
    const auto altTransfer = [] {
        AtTheBanker();
        WithAlt([] { PromptTransfer(kBankRow); });
    };
    const Case cases[] = {
        {"drop, a katana in the row", [] { WithAlt([] { PromptDepositOrDrop(kPackRow); }); }, packKatana, "5",
         "Drop cancelled."},
        {"drop of gold, the gold all gone", [] { WithAlt([] { PromptDepositOrDrop(0); }); },
         [] { WriteGoldSlot(PlayerInventory()[0], 0); }, "5", "Drop cancelled."},
        {"give, a katana in the row", altGive, packKatana, "5", "Give cancelled."},
        {"deposit, the row emptied",
         [] {
             GetPlayerState().proximity.inBank = true;
             WithAlt([] { PromptDepositOrDrop(kPackRow); });
         },
         [] { PlayerInventory()[kPackRow] = ItemSlot{}; }, "5", "Deposit cancelled."},
        // Away from the banker, target 255 would drop it on the ground.
        {"deposit, the player walked off the banker",
         [] {
             GetPlayerState().proximity.inBank = true;
             WithAlt([] { PromptDepositOrDrop(0); });
         },
         [] { GetPlayerState().proximity.inBank = false; }, "700", "Deposit cancelled."},
        {"withdraw, a katana in the row",
         [] {
             AtTheBanker();
             WithAlt([] { PromptWithdraw(kBankRow); });
         },
         bankKatana, "5", "Withdrawal cancelled."},
        {"withdraw of gold, the bank's gold gone",
         [] {
             AtTheBanker();
             WithAlt([] { PromptWithdraw(0); });
         },
         [] { WriteGoldSlot(BankContents()[0], 0); }, "5", "Withdrawal cancelled."},
        // What the answer needs is gone: the banker, the shop page; and a drop
        // beside a banker would be a deposit.
        {"withdraw, the player walked off the banker",
         [] {
             AtTheBanker();
             WithAlt([] { PromptWithdraw(kBankRow); });
         },
         [] { GetPlayerState().proximity.inBank = false; }, "5", "Withdrawal cancelled."},
        {"drop, the player came to a banker", [] { WithAlt([] { PromptDepositOrDrop(kPackRow); }); },
         AtTheBanker, "5", "Drop cancelled."},
        {"buy, the buy page closed", [] { WithAlt([] { PromptBuy(kBread); }); },
         [this] { windows_.Close(kShopBuyWindow); }, "5", "Buy cancelled."},
        {"sell, the sell page closed", [] { WithAlt([] { PromptSell(kPackRow, 0, kBread); }); },
         [this] { windows_.Close(kShopSellWindow); }, "5", "Sell cancelled."},
        {"take, the container emptied", [] { WithAlt([] { PromptTake(kContainerRow); }); },
         [] { ClearPickupContents(true); }, "5", "Take cancelled."},
        {"take of gold, the container closed", [] { WithAlt([] { PromptTake(0); }); },
         [] { ClearPickupContents(false); }, "5", "Take cancelled."},
        {"sell, a katana in the row", [] { WithAlt([] { PromptSell(kPackRow, 0, kBread); }); }, packKatana, "3",
         "Sell cancelled."},
        {"transfer, a katana in the row", altTransfer, bankKatana, "5", "Bank transfer cancelled."},
        {"the recipient of an answered give, a katana in the row", answered(altGive), packKatana, nullptr,
         "Give cancelled."},
        {"the recipient of a plain give, the row emptied", [] { PromptGive(kPackRow); },
         [] { PlayerInventory()[kPackRow] = ItemSlot{}; }, nullptr, "Give cancelled."},
        {"the recipient of a plain give of gold, the gold all gone", [] { PromptGive(0); },
         [] { WriteGoldSlot(PlayerInventory()[0], 0); }, nullptr, "Give cancelled."},
        {"the recipient of an answered transfer, a katana in the row", answered(altTransfer), bankKatana, nullptr,
         "Bank transfer cancelled."},
        {"the recipient of a plain transfer, the row emptied", [] { PromptTransfer(kBankRow); },
         [] { BankContents()[kBankRow] = ItemSlot{}; }, nullptr, "Bank transfer cancelled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage();
        c.ask();
        c.change();
        requests_.Clear();
        feedback_.Clear();
        if (c.answer != nullptr) {
            Answer(c.answer);
        } else {
            requests_.AdvanceClock(1000);
            CompleteTargetMode(creatureCell_, false);
        }
        EXPECT_TRUE(requests_.Calls().empty());
        EXPECT_EQ(feedback_.ScreenTexts(), std::vector<std::string>{c.cancelled});
        EXPECT_FALSE(IsPromptPending());
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    }
}

// However a give or bank transfer waiting for its recipient ends without
// going out, the player is told with its notice (the "*" of each case's
// lines).
TEST_F(QuestionAndTargetClick, AGiveOrTransferThatEndsUnsentSaysSo) {
    struct Case {
        const char* what;
        std::function<void()> end;
        std::vector<std::string> calls;
        std::vector<std::string> shown;
    };
    const Case ends[] = {
        {"a click on the player's own figure",
         [] {
             GetVisibleCells().creatureId[kPlayerScreenCell] = 1;
             CompleteTargetMode(kPlayerScreenCell, false);
         },
         {}, {"*"}},
        {"a click on nobody", [this] { CompleteTargetMode(emptyCell_, false); }, {},
         {"You must target a creature.", "*"}},
        {"the forced attack", [this] { CompleteTargetMode(creatureCell_, true); }, {"target(255,300)"}, {"*"}},
        {"a staff command's target mode", [] { ProcessChatLine("/kick"); }, {}, {"*"}},
        {"a cancel (Escape, the Get keys, a skill)", [] { CancelPrompt(); }, {}, {"*"}},
        {"a whisper waiting for its player", [] { ProcessChatLine("/whisper hello"); }, {},
         {"*", "Click a player to send the whisper to."}},
    };
    struct Give {
        const char* what;
        std::function<void()> start;
        const char* notice;
    };
    const Give gives[] = {
        {"a give", [] { PromptGive(kOtherPackRow); }, "Give cancelled."},
        {"a bank transfer", [] { PromptTransfer(kOtherBankRow); }, "Bank transfer cancelled."},
    };
    for (const Give& g : gives) {
        for (const Case& c : ends) {
            SCOPED_TRACE(std::string(g.what) + ", then " + c.what);
            Stage();
            g.start();
            requests_.AdvanceClock(1000);
            feedback_.Clear();
            c.end();
            EXPECT_EQ(requests_.Calls(), c.calls);
            std::vector<std::string> shown = c.shown;
            for (std::string& line : shown) {
                if (line == "*") line = g.notice;
            }
            EXPECT_EQ(feedback_.ScreenTexts(), shown);
            EXPECT_FALSE(IsRecipientAwaited());
            EXPECT_EQ(GetPendingPrompt().amount, 0);
        }
    }
}

namespace {
// The answers to the server's transfer questions among the requests, as
// "103:1" (confirm, yes) or "105:0" (accept, no).
std::vector<std::string> TransferAnswers(const RequestRecorder& requests) {
    std::vector<std::string> answers;
    for (const NetworkMessage& m : requests.Messages()) {
        if (m.type != ConfirmTransferRequest && m.type != AcceptTransferRequest) continue;
        answers.push_back(std::to_string(m.type) + ":" + (m.body.empty() ? "?" : std::to_string(m.body[0])));
    }
    return answers;
}
}  // namespace

// A question or a give of the player's own takes the place of the server's
// transfer question only once the server has its refusal; while no refusal
// can go out (no session), the server's question keeps its place.
TEST_F(QuestionAndTargetClick, WhatReplacesAServerQuestionSendsItsRefusalFirst) {
    struct Case {
        const char* what;
        int32_t question;
        std::function<void()> replace;
        std::vector<std::string> shown;
        int32_t kindAfter;
        int32_t modeAfter;
    };
    const Case cases[] = {
        {"a drop question", kPromptConfirmTransfer, [] { WithAlt([] { PromptDepositOrDrop(kPackRow); }); },
         {"Bank transfer cancelled.", "How many do you want to drop?"}, kPromptDrop, kNoTargetMode},
        {"a plain give", kPromptAcceptTransfer, [] { PromptGive(kPackRow); },
         {"Bank transfer cancelled.", "Target the recipient."}, kPromptNone, kGiveTargetMode},
        {"a plain bank transfer", kPromptConfirmTransfer, [] { PromptTransfer(kBankRow); },
         {"Bank transfer cancelled.", "Target the recepient."}, kPromptNone, kBankTransferTargetMode},
        {"the Orb of Seeing's question", kPromptAcceptTransfer, [] { UseInventoryItem(kOrbRow); },
         {"Bank transfer cancelled.", "Who do you want to locate?"}, kPromptLocate, kNoTargetMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = std::to_string(c.question == kPromptConfirmTransfer ? ConfirmTransferRequest
                                                                                         : AcceptTransferRequest) +
                                    ":0";
        // No session: nothing can tell the server, so its question stays.
        Stage();
        GetPendingPrompt().kind = c.question;
        requests_.SetSessionUp(false);
        c.replace();
        EXPECT_TRUE(requests_.Messages().empty());
        EXPECT_EQ(GetPendingPrompt().kind, c.question);
        EXPECT_FALSE(IsRecipientAwaited());
        requests_.SetSessionUp(true);

        Stage();
        GetPendingPrompt().kind = c.question;
        c.replace();
        EXPECT_EQ(TransferAnswers(requests_), std::vector<std::string>{refusal});
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown);
        EXPECT_EQ(GetPendingPrompt().kind, c.kindAfter);
        EXPECT_EQ(GetTargetMode(), c.modeAfter);
    }
}

// An answer to the server's question that could not go out (no session, the
// 10 ms request throttle) leaves the question waiting for another answer.
TEST_F(QuestionAndTargetClick, AServerQuestionWaitsUntilItsAnswerWentOut) {
    struct Case {
        const char* what;
        int32_t question;
        const char* answer;
        std::function<void()> block;
        std::vector<std::string> sent;
        std::vector<std::string> shownWhenSent;
    };
    const auto noSession = [this] { requests_.SetSessionUp(false); };
    const auto throttled = [] { nw_ThrottleRequest(); };  // a request went out this moment
    const Case cases[] = {
        {"yes, no session", kPromptConfirmTransfer, "y", noSession, {"103:1"}, {}},
        {"yes, the request throttle", kPromptAcceptTransfer, "yes", throttled, {"105:1"}, {}},
        {"no, no session", kPromptAcceptTransfer, "n", noSession, {"105:0"}, {"Bank transfer cancelled."}},
        {"no, the request throttle", kPromptConfirmTransfer, "n", throttled, {"103:0"}, {"Bank transfer cancelled."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage();
        GetPendingPrompt().kind = c.question;
        c.block();
        ProcessChatLine(c.answer);
        EXPECT_TRUE(TransferAnswers(requests_).empty());
        EXPECT_EQ(GetPendingPrompt().kind, c.question);

        requests_.SetSessionUp(true);
        requests_.AdvanceClock(11);
        feedback_.Clear();
        ProcessChatLine(c.answer);
        EXPECT_EQ(TransferAnswers(requests_), c.sent);
        EXPECT_EQ(feedback_.ScreenTexts(), c.shownWhenSent);
        EXPECT_FALSE(IsPromptPending());
    }
}
