// The row buttons that move items and gold, and the answers to their
// questions: what is asked, what is sent, and the list copies the client
// changes itself (only for a request that went out).
#include "actions/prompt_clicks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "actions/chat_line.h"
#include "platform/key_codes.h"
#include "prompt_recorder.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/shop_lists.h"
#include "support/window_open_recorder.h"

namespace {

// These tests fill the pack, bank, container and shop lists, then either click through a
// `Prompt...` call or answer a pending question through `ProcessChatLine`. They compare the
// recorded requests, the pending prompt, the target mode and the texts shown. Two switches steer
// the outcome: `g_actionAllowed` refuses the action beforehand, while `g_requestsGoOut` makes a
// recorded request count as not sent, which must leave the list copies alone. Lists, keys and
// prompt are global, so looping tests reset what they use before each case.
class PromptClicks : public PromptTest {
protected:
    static constexpr uint16_t kPotion = 3003;
    void SetUp() override {
        PromptTest::SetUp();
        // The category gives this id the stack limit that the buy answer runs into: with 15 in the
        // pack, only 5 of the 100 asked for are bought.
        StageItemType(kPotion).category = kCategoryPotion;
    }
    // The banker beside the player and both shop pages open: what the
    // withdraw, bank transfer, buy and sell answers need.
    void AtTheServices() const {
        GetPlayerState().proximity.inBank = true;
        windows_.Open(kShopBuyWindow);
        windows_.Open(kShopSellWindow);
    }
    // Gold is spread over the id and count words of its slot, so amounts are written and compared
    // through these helpers and never by `count` alone.
    static void SetGold(ItemSlot& slot, uint32_t amount) { WriteGoldSlot(slot, amount); }
    WindowOpenRecorder windows_;
    static uint32_t Gold(const ItemSlot& slot) { return ReadGoldSlot(slot); }
};

TEST_F(PromptClicks, DropTakesItsAmountFromTheModifiersAndTheItem) {
    struct Case {
        const char* what;
        ItemSlot slot;
        int32_t held;  // key held, or -1
        bool atBanker;
        std::vector<std::string> requests;
        int32_t askedKind;
        std::vector<std::string> shown;
    };
    // Only Alt on a stack of more than one asks a question. A sword goes whole with its condition,
    // 77, as the count, even with Alt held. Control sends 50000 although the row holds 10, so the
    // amount is not cut to the stack on this side.
    const Case cases[] = {
        {"one of a stack of one at once", {kStone, 1, 1}, kKeyLAlt, false, {"giveItem(-1,5,1)"}, 0, {}},
        {"a sword with its condition", {kSword, 77, 1}, kKeyLAlt, false, {"giveItem(-1,5,77)"}, 0, {}},
        {"Control drops 50000", {kStone, 10, 1}, kKeyRControl, false, {"giveItem(-1,5,50000)"}, 0, {}},
        {"a plain click drops one", {kStone, 10, 1}, -1, false, {"giveItem(-1,5,1)"}, 0, {}},
        {"Alt on a stack asks", {kStone, 10, 1}, kKeyLAlt, false, {}, kPromptDrop, {"How many do you want to drop?"}},
        {"at a banker it deposits", {kStone, 10, 1}, kKeyRAlt, true, {}, kPromptDeposit,
         {"How many do you want to deposit?"}},
    };
    for (const Case& c : cases) {
        g_requests.clear();
        feedback_.Clear();
        ClearKeyStates();
        // Without this, the question left by an earlier case would still be pending, and a case
        // that expects no question (kind 0) would fail.
        GetPendingPrompt() = PendingPrompt{};
        if (c.held >= 0) Hold(c.held);
        GetPlayerState().proximity.inBank = c.atBanker;
        PlayerInventory()[5] = c.slot;
        PromptDepositOrDrop(5);
        EXPECT_EQ(g_requests, c.requests) << c.what;
        EXPECT_EQ(GetPendingPrompt().kind, c.askedKind) << c.what;
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.what;
        if (c.askedKind != 0) {
            EXPECT_EQ(GetPendingPrompt().row, 5) << c.what;
        }
    }
}

TEST_F(PromptClicks, GoldDropsAndGivesAndTheActionCooldown) {
    SetGold(PlayerInventory()[0], 500);
    Hold(kKeyLControl);
    PromptDepositOrDrop(0);
    // As with items, Control's amount for gold is fixed: 10000000 is sent although the pack holds
    // 500.
    EXPECT_EQ(g_requests, std::vector<std::string>{"giveGold(-1,10000000)"});

    g_requests.clear();
    g_actionAllowed = false;  // the 250 ms cooldown refuses: nothing at all
    PromptDepositOrDrop(0);
    PromptDepositOrDrop(5);
    EXPECT_TRUE(g_requests.empty());

    // A give waits for the recipient with its amount.
    PromptGive(0);
    // `g_actionAllowed` is still false here, so the gives also show that choosing a recipient does
    // not wait for the cooldown. Control is still held as well, hence the amount of 10000000.
    EXPECT_EQ(GetTargetMode(), kGiveTargetMode);
    EXPECT_EQ(GetPendingPrompt().amount, 10000000);
    EXPECT_EQ(feedback_.ScreenTexts().back(), "Target the recipient.");
    // With Control released, the next give is a plain click and takes 1 of the 30 stones.
    ClearKeyStates();
    PlayerInventory()[7] = ItemSlot{kStone, 30, 2};
    PromptGive(7);
    EXPECT_EQ(GetPendingPrompt().row, 7);
    EXPECT_EQ(GetPendingPrompt().amount, 1);
    Hold(kKeyLAlt);
    PromptGive(7);
    EXPECT_EQ(GetPendingPrompt().kind, kPromptGive);
    EXPECT_EQ(feedback_.ScreenTexts().back(), "How many do you want to give?");
}

TEST_F(PromptClicks, WithdrawAndTakeChangeTheCopyOnlyWhenTheRequestWentOut) {
    struct Case {
        const char* what;
        bool fromBank;
        ItemSlot slot;
        int slotIndex;
        uint32_t packGold;
        bool goesOut;
        std::vector<std::string> requests;
        ItemSlot after;
    };
    // The request is recorded even when it is refused; only the list copy differs. A bank row
    // taken out is cleared together with its `listPosition`, while a container row keeps its
    // position and loses just id and count. A sword is asked for as 1, whatever its condition
    // reads.
    const Case cases[] = {
        {"a stack out of the bank", true, {kStone, 30, 4}, 3, 0, true, {"withdraw(3,30)"}, {0, 0, 0}},
        {"a refused withdrawal", true, {kStone, 30, 4}, 3, 0, false, {"withdraw(3,30)"}, {kStone, 30, 4}},
        {"a sword out of the bank", true, {kSword, 90, 2}, 3, 0, true, {"withdraw(3,1)"}, {0, 0, 0}},
        // An item that does not stack takes one free slot whatever its count.
        {"a worn-out sword out of the bank", true, {kSword, 0, 2}, 3, 0, true, {"withdraw(3,1)"}, {0, 0, 0}},
        {"a worn-out sword from the container", false, {kSword, 0, 2}, 3, 0, true, {"takeItem(3,1)"}, {0, 0, 2}},
        {"a stack from the container", false, {kStone, 30, 4}, 3, 0, true, {"takeItem(3,30)"}, {0, 0, 4}},
        {"a refused take", false, {kStone, 30, 4}, 3, 0, false, {"takeItem(3,30)"}, {kStone, 30, 4}},
    };
    for (const Case& c : cases) {
        g_requests.clear();
        g_requestsGoOut = c.goesOut;
        // One reference serves both for filling the row and for checking it, so each case looks at
        // the very list its click reads.
        ItemSlotList& list = c.fromBank ? BankContents() : PickupContents().slots;
        list[static_cast<std::size_t>(c.slotIndex)] = c.slot;
        if (c.fromBank) {
            PromptWithdraw(c.slotIndex);
        } else {
            PromptTake(c.slotIndex);
        }
        EXPECT_EQ(g_requests, c.requests) << c.what;
        const ItemSlot& after = list[static_cast<std::size_t>(c.slotIndex)];
        EXPECT_EQ(after.itemId, c.after.itemId) << c.what;
        EXPECT_EQ(after.count, c.after.count) << c.what;
        EXPECT_EQ(after.listPosition, c.after.listPosition) << c.what;
    }
}

TEST_F(PromptClicks, GoldOutOfTheBankAndTheContainerStopsAtTheCap) {
    SetGold(BankContents()[0], 5000000);
    SetGold(PlayerInventory()[0], 9000000);
    PromptWithdraw(0);
    // The pack holds 9000000 and the cap is 10000000, so only 1000000 of the bank's 5000000 is
    // asked for, leaving 4000000.
    EXPECT_EQ(g_requests, std::vector<std::string>{"withdraw(0,1000000)"});
    EXPECT_EQ(Gold(BankContents()[0]), 4000000u);  // the pack's gold waits for the server

    g_requests.clear();
    g_requestsGoOut = false;
    PromptWithdraw(0);
    EXPECT_EQ(Gold(BankContents()[0]), 4000000u);

    g_requests.clear();
    // A pack already at the cap has no room, so the take stops before any request.
    SetGold(PlayerInventory()[0], 10000000);
    SetGold(PickupContents().slots[0], 300);
    PromptTake(0);
    // Although `g_requestsGoOut` is still false, an empty list does prove that nothing was asked,
    // because refused requests are recorded too.
    EXPECT_TRUE(g_requests.empty());
    EXPECT_EQ(feedback_.ScreenTexts().back(), "You can't carry any more gold.");
    EXPECT_EQ(Gold(PickupContents().slots[0]), 300u);
}

TEST_F(PromptClicks, AnswersToTakeWithdrawAndBuy) {
    struct Case {
        const char* what;
        int32_t kind;
        int32_t row;
        int32_t itemId;  // the item the row held when asked (0 for gold)
        int32_t price;   // the price the shop row showed when asked
        const char* answer;
        std::vector<std::string> requests;
    };
    // The bank holds 5,000,000 gold, the container 12 stones in row 2, the
    // pack 15 potions; the merchant sells potions for 3 and stones for 1.
    const Case cases[] = {
        {"the bank lets out 999,999 gold at a time", kPromptWithdraw, 0, 0, 0, "5000000", {"withdraw(0,999999)"}},
        {"a take above what lies there", kPromptTake, 2, kStone, 0, "40", {"takeItem(2,12)"}},
        {"potions up to the stack limit", kPromptBuy, kPotion, kPotion, 3, "100", {"buy(3003,5)"}},
        {"at most 50000 of anything", kPromptBuy, kStone, kStone, 1, "70000", {"buy(3001,50000)"}},
    };
    for (const Case& c : cases) {
        g_requests.clear();
        // The reset comes before all the setup, so the gold or stones an earlier answer took out
        // do not shrink the amounts of the next case.
        ResetGameStateRecords();
        AtTheServices();
        SetGold(BankContents()[0], 5000000);
        SetGold(PlayerInventory()[0], 60000);
        PickupContents().slots[2] = ItemSlot{kStone, 12, 1};
        PlayerInventory()[1] = ItemSlot{kPotion, 15, 1};
        ShopBuyList()[0] = ShopListEntry{kPotion, 3};
        ShopBuyList()[1] = ShopListEntry{kStone, 1};
        GetPendingPrompt() = PendingPrompt{c.kind, c.row, 0, "", c.itemId, c.price};
        ProcessChatLine(c.answer);
        EXPECT_EQ(g_requests, c.requests) << c.what;
        // An answer uses up its question even when the amount was cut down.
        EXPECT_FALSE(IsPromptPending()) << c.what;
    }
    EXPECT_EQ(Gold(BankContents()[0]), 5000000u);  // the last case reset the lists
    GetPendingPrompt() = PendingPrompt{kPromptWithdraw, 0, 0, ""};
    ProcessChatLine("5000000");
    // 5000000 less the 999999 let out at a time leaves 4000001.
    EXPECT_EQ(Gold(BankContents()[0]), 4000001u);
    GetPendingPrompt() = PendingPrompt{kPromptTake, 2, 0, "", kStone};
    ProcessChatLine("5");
    EXPECT_EQ(PickupContents().slots[2].count, 7);
}

TEST_F(PromptClicks, RefusedAnswersLeaveTheListsAsTheyWere) {
    g_requestsGoOut = false;
    AtTheServices();
    SetGold(BankContents()[0], 800);
    PickupContents().slots[2] = ItemSlot{kStone, 12, 1};
    // No item id is given, as row 0 is gold; the stone prompt below has to name what its row held
    // when asked.
    GetPendingPrompt() = PendingPrompt{kPromptWithdraw, 0, 0, ""};
    ProcessChatLine("500");
    GetPendingPrompt() = PendingPrompt{kPromptTake, 2, 0, "", kStone};
    ProcessChatLine("5");
    EXPECT_EQ(g_requests, (std::vector<std::string>{"withdraw(0,500)", "takeItem(2,5)"}));
    EXPECT_EQ(Gold(BankContents()[0]), 800u);
    EXPECT_EQ(PickupContents().slots[2].count, 12);
    // A refused request still ends its question, so the player has to click again to retry.
    EXPECT_FALSE(IsPromptPending());
}

TEST_F(PromptClicks, GiveAndBankTransferAnswersWaitForTheRecipient) {
    PlayerInventory()[6] = ItemSlot{kStone, 10, 1};
    SetGold(BankContents()[0], 800);
    GetPendingPrompt() = PendingPrompt{kPromptGive, 6, 0, "", kStone};
    ProcessChatLine("5");
    EXPECT_EQ(GetTargetMode(), kGiveTargetMode);
    // The question is over, but its row and amount stay in the record: they are what the give
    // needs once a recipient is targeted.
    EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
    EXPECT_EQ(GetPendingPrompt().row, 6);
    EXPECT_EQ(GetPendingPrompt().amount, 5);
    EXPECT_EQ(feedback_.ScreenTexts().back(), "Target the recepient.");

    AtTheServices();
    GetPendingPrompt() = PendingPrompt{kPromptBankTransfer, 0, 0, ""};
    ProcessChatLine("250");
    // The transfer takes over the target mode that the give above left waiting. Neither has sent
    // anything yet, since both still lack a recipient.
    EXPECT_EQ(GetTargetMode(), kBankTransferTargetMode);
    EXPECT_EQ(GetPendingPrompt().amount, 250);
    EXPECT_TRUE(g_requests.empty());
}

TEST_F(PromptClicks, SellChecksComeInOrder) {
    struct Case {
        const char* what;
        int32_t slot;
        int32_t sellIndex;
        int32_t itemId;
        const char* shown;
    };
    PlayerInventory()[4] = ItemSlot{kStone, 9, 1};
    ShopSellList()[2] = ShopListEntry{kStone, 1};
    EquipmentSlots()[3] = 6;
    PlayerInventory()[6] = ItemSlot{kSword, 50, 2};
    ShopSellList()[3] = ShopListEntry{kSword, 40};
    // Each case gets past the checks before its own. Item 7000 also differs from the stone in row
    // 4, so "Invalid item." shows that the id is checked before the match. The worn sword agrees
    // with both its pack row and sell row 3, which leaves only the equipment check to stop it.
    const Case cases[] = {
        {"gold is not sold", 0, 2, kStone, "Invalid inventory slot."},
        {"no such item", 4, 2, 7000, "Invalid item."},
        {"no such sell row", 4, 39, kStone, "Invalid sell list slot."},
        {"another item in the row", 4, 2, kArrow, "That item doesn't match the sell list item."},
        {"the merchant stopped buying", 4, 3, kStone, "Item is no longer being sold."},
        {"worn", 6, 3, kSword, "You must unequip the item before selling it."},
    };
    for (const Case& c : cases) {
        feedback_.Clear();
        PromptSell(c.slot, c.sellIndex, c.itemId);
        // Exactly one line means the first failed check ends the sale. It is an ASSERT because the
        // next line reads element 0.
        ASSERT_EQ(feedback_.ScreenTexts().size(), 1u) << c.what;
        EXPECT_EQ(feedback_.ScreenTexts()[0], c.shown) << c.what;
    }
    EXPECT_TRUE(g_requests.empty());
    PromptSell(4, 2, kStone);
    // A sale uses the same request as a drop, but with -2 as its first argument where a drop sends
    // -1.
    EXPECT_EQ(g_requests, std::vector<std::string>{"giveItem(-2,4,1)"});
}

// An item that does not stack goes whole, with its condition as the count;
// the give and transfer requests carry no count of 0, so one whose count
// reads 0 is refused with a line, and no give waits for a recipient it
// could never reach: the give that waited ends, with its notice.
TEST_F(PromptClicks, AnItemThatDoesNotStackWhoseCountReadsZeroIsRefused) {
    struct Case {
        const char* what;
        int32_t held;  // key held, or -1
        bool atBanker;
        std::function<void()> click;
        const char* shown;
        bool endsWaitingGive;  // a refused give ends the give that waited; a drop or sale leaves it
    };
    const Case cases[] = {
        {"a drop", -1, false, [] { PromptDepositOrDrop(6); }, "That item can't be dropped.", false},
        {"a drop with Alt", kKeyLAlt, false, [] { PromptDepositOrDrop(6); }, "That item can't be dropped.", false},
        {"a drop with Control", kKeyLControl, false, [] { PromptDepositOrDrop(6); }, "That item can't be dropped.",
         false},
        {"a deposit", -1, true, [] { PromptDepositOrDrop(6); }, "That item can't be deposited.", false},
        {"a give", -1, false, [] { PromptGive(6); }, "That item can't be given.", true},
        {"a give with Alt", kKeyLAlt, false, [] { PromptGive(6); }, "That item can't be given.", true},
        {"a sale", -1, false, [] { PromptSell(6, 3, kSword); }, "That item can't be sold.", false},
        {"a give by bank transfer", -1, true, [] { PromptTransfer(6); }, "That item can't be transferred.", true},
    };
    // Sell row 3 lists the sword, so the sale passes the matching checks and is refused for its
    // count alone.
    ShopSellList()[3] = ShopListEntry{kSword, 40};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_requests.clear();
        feedback_.Clear();
        ClearKeyStates();
        if (c.held >= 0) Hold(c.held);
        GetPlayerState().proximity.inBank = c.atBanker;
        // Pack row 6 and bank row 6 hold the same sword, so every click can use the number 6
        // whichever list it reads.
        PlayerInventory()[6] = ItemSlot{kSword, 0, 2};
        BankContents()[6] = ItemSlot{kSword, 0, 2};
        // An earlier give still waits for its recipient.
        GetPendingPrompt() = PendingPrompt{kPromptNone, 4, 1, ""};
        // Together with the record above, this is the state an answered give leaves behind: no
        // question pending, but a row, an amount and the target mode set.
        SetTargetMode(kGiveTargetMode);
        g_actionAllowed = true;
        c.click();
        EXPECT_TRUE(g_requests.empty());
        std::vector<std::string> screen{c.shown};
        if (c.endsWaitingGive) screen.emplace_back("Give cancelled.");
        EXPECT_EQ(feedback_.ScreenTexts(), screen);
        // The refusal appears both on the screen and in the log, while "Give cancelled." is
        // expected on the screen only.
        EXPECT_EQ(feedback_.LogTexts(), std::vector<std::string>{c.shown});
        EXPECT_FALSE(IsPromptPending());
        EXPECT_EQ(GetTargetMode(), c.endsWaitingGive ? kNoTargetMode : kGiveTargetMode);
    }
    // The same sword in a better condition goes as before.
    ClearKeyStates();
    g_requests.clear();
    // A count of 1 is the lowest that goes out. The banker flag is still set from the last case,
    // so this click deposits, with the same -1 request as a drop.
    PlayerInventory()[6].count = 1;
    PromptDepositOrDrop(6);
    PromptGive(6);
    EXPECT_EQ(g_requests, std::vector<std::string>{"giveItem(-1,6,1)"});
    // The last case ended its waiting give, so this mode can only come from the `PromptGive` just
    // above.
    EXPECT_EQ(GetTargetMode(), kGiveTargetMode);
    EXPECT_EQ(GetPendingPrompt().amount, 1);
}

}  // namespace
