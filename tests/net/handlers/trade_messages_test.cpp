// Shop lists, the NPC offers and the transfer questions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/item_names.h"
#include "loopback/sample_messages.h"
#include "net/message_type.h"
#include "state/pending_prompt.h"
#include "state/shop_lists.h"
#include "state/trader_service.h"
#include "support/connection_test_state.h"
#include "support/feedback_recorder.h"
#include "support/handler_test_fixture.h"

namespace {
using TradeMessages = HandlerTest;

// 39 entries, each {price, item id} on the wire; entries not given are {0, 0}.
NetworkMessage ShopMessage(uint16_t type, const std::vector<std::pair<int, ShopListEntry>>& entries) {
    ShopList list{};
    for (const auto& [index, entry] : entries) list[index] = entry;
    Body body(type);
    for (const ShopListEntry& entry : list) body.U16(entry.price).U16(entry.itemId);
    return body;
}
}  // namespace

TEST_F(TradeMessages, ShopListsKeepMerchantItemsOnlyAndReplaceTheWholeList) {
    for (uint16_t type : {MsgShopBuyList, MsgShopSellList}) {
        SCOPED_TRACE(type);
        ShopList& list = type == MsgShopBuyList ? ShopBuyList() : ShopSellList();
        list[20] = {256, 5};  // an old entry the new list does not have
        ASSERT_TRUE(Dispatch(ShopMessage(type, {{0, {256, 12}},
                                                 {3, {6000, 120}},  // past the merchant range: empty
                                                 {4, {5500, 1}},
                                                 {5, {5501, 1}},
                                                 {6, {25, 0}},      // price 0 kept
                                                 {38, {1, 65535}}})));
        EXPECT_EQ(list[0].itemId, 256);
        EXPECT_EQ(list[0].price, 12);
        EXPECT_EQ(list[3].itemId + list[3].price, 0);
        EXPECT_EQ(list[4].itemId, 5500);
        EXPECT_EQ(list[5].itemId + list[5].price, 0);
        EXPECT_EQ(list[6].itemId, 25);
        EXPECT_EQ(list[6].price, 0);
        EXPECT_EQ(list[38].price, 65535);
        EXPECT_EQ(list[20].itemId, 0);
    }
    // The buy list was not touched by the sell list.
    EXPECT_EQ(ShopBuyList()[0].itemId, 256);
}

TEST_F(TradeMessages, ARingsTraderOfferAfterAForetellerOfferLeavesOnlyTheRingsTrader) {
    ASSERT_TRUE(Dispatch(Body(MsgForetellerOffer).Text("Your future, for a price.").U32(500)));
    EXPECT_EQ(GetTraderService().mode, kTraderForeteller);
    EXPECT_EQ(GetTraderService().text, "Your future, for a price.");
    EXPECT_EQ(GetTraderService().price, 500u);
    ASSERT_TRUE(Dispatch(Body(MsgRingTraderOffer).Text("Old rings wanted.")));
    EXPECT_EQ(GetTraderService().mode, kTraderOldRings);
    EXPECT_EQ(GetTraderService().text, "Old rings wanted.");
    EXPECT_EQ(GetTraderService().price, 0u);
}

TEST_F(TradeMessages, TransferQuestionsNameWhatIsTransferredAndWaitForTheAnswer) {
    const std::string answerLine = "system: (Write 'y' (yes) or 'n' (no) without quotes.)";
    struct Case {
        const char* name;
        NetworkMessage message;
        std::string question;
        int32_t prompt;
    };
    const Case cases[] = {
        {"one gold piece", TransferMessage(MsgTransferQuestion, 0, 1, true, "Bob"),
         "Are you sure you want to transfer 1 Gold Piece to Bob?", 11},
        {"no gold pieces", TransferMessage(MsgTransferQuestion, 0, 0, true, "Bob"),
         "Are you sure you want to transfer 0 Gold Pieces to Bob?", 11},
        {"two gold pieces", TransferMessage(MsgTransferQuestion, 0, 2, true, "Bob"),
         "Are you sure you want to transfer 2 Gold Pieces to Bob?", 11},
        {"an item by its name and count", TransferMessage(MsgTransferOffer, 256, 2, false, "Eve"),
         "Eve would like to transfer " + ItemName(256, 2) + " to you. Do you accept?", 12},
        {"an id past 16 bits is no item", TransferMessage(MsgTransferOffer, 65536 + 256, 2, false, "Eve"),
         "Eve would like to transfer 65792 Unidentified item to you. Do you accept?", 12},
        {"the widest id too", TransferMessage(MsgTransferQuestion, 0xFFFFFFFF, 1, false, "Bob"),
         "Are you sure you want to transfer 4294967295 Unidentified item to Bob?", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCalls().clear();
        // A give waiting for the click on its receiver.
        GetPendingPrompt() = PendingPrompt{4, 9, 30, "How many?"};
        SetTargetMode(kGiveTargetMode);
        ASSERT_TRUE(Dispatch(c.message));
        EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"system: " + c.question, answerLine}));
        EXPECT_EQ(GetPendingPrompt().kind, c.prompt);
        EXPECT_EQ(GetPendingPrompt().row, 0);
        EXPECT_EQ(GetPendingPrompt().amount, 0);
        EXPECT_TRUE(GetPendingPrompt().text.empty());
        // The replaced give waits for no click any more.
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    }
    GetPendingPrompt() = PendingPrompt{};
}

// A transfer question that comes while another waits: the server hears the
// refusal of the first (as a cancel sends it) before the second takes its
// place; a give waiting for its recipient ends with its notice.
TEST_F(TradeMessages, ATransferQuestionEndsWhatWaitedWithItsRefusalOrNotice) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::vector<std::string> sent;
        std::vector<std::string> shown;  // before the new question's two lines
    };
    const Case cases[] = {
        {"the server's own question",
         [] { ASSERT_TRUE(Dispatch(TransferMessage(MsgTransferQuestion, 0, 5, true, "Bob"))); }, {"sent 103 00"},
         {"Bank transfer cancelled."}},
        {"the server's offer",
         [] { ASSERT_TRUE(Dispatch(TransferMessage(MsgTransferOffer, 0, 5, true, "Bob"))); }, {"sent 105 00"},
         {"Bank transfer cancelled."}},
        {"a give waiting for its recipient",
         [] {
             GetPendingPrompt() = PendingPrompt{kPromptNone, 4, 1, "", 256};
             SetTargetMode(kGiveTargetMode);
         },
         {}, {"Give cancelled."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPromptSilently();
        AdvanceTestClock(11);  // past the request throttle the last case's refusal started
        c.before();
        RecordedCalls().clear();
        const FeedbackRecorder feedback;
        ASSERT_TRUE(Dispatch(TransferMessage(MsgTransferOffer, 0, 7, true, "Eve")));
        EXPECT_EQ(RecordedCalls(), c.sent);
        std::vector<std::string> shown = c.shown;
        shown.insert(shown.end(), {"Eve would like to transfer 7 Gold Pieces to you. Do you accept?",
                                   "(Write 'y' (yes) or 'n' (no) without quotes.)"});
        EXPECT_EQ(feedback.ScreenTexts(), shown);
        EXPECT_EQ(GetPendingPrompt().kind, kPromptAcceptTransfer);
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    }
    GetPendingPrompt() = PendingPrompt{};
}

TEST_F(TradeMessages, AHugeAmountOfAnItemStaysAHugeCount) {
    // An amount past the signed range is not read as one of the name's
    // pseudo-counts (-1, -2).
    ASSERT_TRUE(Dispatch(TransferMessage(MsgTransferOffer, 256, 0xFFFFFFFF, false, "Eve")));
    EXPECT_EQ(RecordedCalls()[0], "system: Eve would like to transfer " + ItemName(256, 2147483647) + " to you. Do you accept?");
    GetPendingPrompt() = PendingPrompt{};
}
