// The shop buy and shop sell windows: their rows from the merchant's lists
// and the pack, and the press and release on a row that buys or sells.
#include <functional>

#include "actions/chat_line.h"
#include "data/item_names.h"
#include "data/layout_rects.h"
#include "item_windows_fixture.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/shop_lists.h"
#include "support/feedback_recorder.h"
#include "ui/windows/shop_buy_window.h"
#include "ui/windows/shop_sell_window.h"

namespace {
// Both windows at (100, 40): the gold line at 96, row k at 109 + 13 k.
constexpr int kX = 100;
constexpr int kY = 40;
int RowY(int row) { return 109 + 13 * row + 6; }
// The pressed pictures of the buy (21) and the sell page (22).
bool BuyRowDrawnHeld(int row) { return IsRowDrawnHeld(BuildShopBuyContent(), float(109 + 13 * row), {21}); }
bool SellRowDrawnHeld(int row) { return IsRowDrawnHeld(BuildShopSellContent(), float(109 + 13 * row), {22}); }

void PutGold(uint32_t amount) {
    const GoldWords gold = EncodeGold(amount);
    PlayerInventory()[0] = {gold.first, gold.second, 0};
}

class ShopWindowTest : public ItemWindowTest {
protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        if (IsSkipped()) return;
        PutGold(100);
        ShopBuyList()[0] = {256, 3};  // Loaf of Bread, 3 gp
        ShopBuyList()[2] = {1, 500};  // Katana
        ShopBuyList()[5] = {282, 20};  // Lesser Heal Potion
        ItemSlotList& pack = PlayerInventory();
        pack[2] = {258, 20, 1};  // 20 Logs
        pack[3] = {1, 90, 2};    // a Katana, worn
        pack[6] = {1, 40, 3};    // another one
        pack[8] = {256, 4, 4};   // 4 Loaves of Bread, which the merchant does not buy
        EquipmentSlots()[kWeaponHandSlot] = 3;
        ShopSellList()[1] = {1, 250};
        ShopSellList()[4] = {258, 2};
        ShopSellList()[7] = {1, 999};  // a second entry of the Katana is never used
        SetShopBuyWindowOpen(true);
        SetShopBuyWindowPosition(kX, kY);
        BuildShopBuyRows();
    }
    void OpenBuyWindow() {
        SetShopSellWindowOpen(false);
        SetShopBuyWindowOpen(true);
        SetShopBuyWindowPosition(kX, kY);
        BuildShopBuyRows();
    }
    void OpenSellWindow() {
        SetShopBuyWindowOpen(false);
        SetShopSellWindowOpen(true);
        SetShopSellWindowPosition(kX, kY);
        BuildShopSellRows();
    }
};
}  // namespace

TEST_F(ShopWindowTest, TheBuyRowsNameStacksAloneAndOtherItemsAsNew) {
    const std::vector<ShopBuyRow>& rows = GetShopBuyRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Loaf of Bread");
    EXPECT_EQ(rows[1].name, ItemName(1, 127));  // the Katana has the default scale
    EXPECT_EQ(rows[1].name, "Katana (+10)");
    EXPECT_EQ((std::vector<std::string>{rows[0].price, rows[1].price, rows[2].price}),
              (std::vector<std::string>{"3 gp", "500 gp", "20 gp"}));
    EXPECT_EQ((std::vector<int32_t>{rows[0].listIndex, rows[1].listIndex, rows[2].listIndex}),
              (std::vector<int32_t>{0, 2, 5}));
    EXPECT_FLOAT_EQ(rows[2].hit.y, 135);
    EXPECT_FLOAT_EQ(rows[2].hit.width, 226);

    const std::vector<ContentText> texts = TextsOf(BuildShopBuyContent());
    ASSERT_EQ(texts.size(), 2u + 2u * 3u);
    EXPECT_EQ(texts[0].text, "Gold Pieces:");
    EXPECT_EQ(texts[1].text, "100 gp");
    EXPECT_EQ(texts[1].anchor, TextAnchor::Right);
    EXPECT_FLOAT_EQ(texts[1].x, kX + 232);
    EXPECT_FLOAT_EQ(texts[2].x, kX + 20);

    SetWorldStateReceived(false);
    BuildShopBuyRows();
    EXPECT_TRUE(GetShopBuyRows().empty());
    EXPECT_EQ(WordsOf(BuildShopBuyContent()), (std::vector<std::string>{"Gold Pieces:", "100 gp"}));
}

TEST_F(ShopWindowTest, ABuyNeedsThePressAndTheReleaseOnTheSameRow) {
    struct Case {
        const char* what;
        int pressRow, releaseRow;
        int32_t heldKey;
        std::vector<std::string> sent;
        int32_t promptKind;
    } cases[] = {
        {"one loaf", 0, 0, -1, {"buy(256,1)"}, kPromptNone},
        {"how many potions", 2, 2, kKeyLAlt, {}, kPromptBuy},
        {"a Katana the gold does not pay for", 1, 1, -1, {}, kPromptNone},
        {"pressed on one row, released on the next", 0, 1, -1, {}, kPromptNone},
        {"released on the gold line", 0, -1, -1, {}, kPromptNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(c.heldKey);
        Press(200, RowY(c.pressRow));
        EXPECT_EQ(GetShopBuyPressedRow(), c.pressRow);
        Release(200, RowY(c.releaseRow));
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(GetPendingPrompt().kind, c.promptKind);
        EXPECT_EQ(GetShopBuyPressedRow(), -1);
    }
}

TEST_F(ShopWindowTest, ThePressedRowShowsThePressedIconAndAGhostGreyTexts) {
    Press(200, RowY(1));
    GetPlayerState().isGhost = true;
    const WindowContent content = BuildShopBuyContent();
    const std::vector<ContentPicture> pictures = PicturesOf(content);
    ASSERT_EQ(pictures.size(), 2u + 3u);  // body, header, one icon per row
    EXPECT_EQ(pictures[1].source, WindowPartRect(4));
    EXPECT_EQ(pictures[2].source, ButtonStripRect(3));
    EXPECT_EQ(pictures[3].source, ButtonStripRect(21));
    EXPECT_FLOAT_EQ(pictures[3].y, 122);
    for (const ContentText& text : TextsOf(content)) EXPECT_EQ(text.colour, sf::Color(128, 128, 128, 255));
    // A ghost can still buy.
    recorder_.AdvanceClock(1000);
    Release(200, RowY(1));
    EXPECT_TRUE(Sent().empty());  // only the gold is short
    EXPECT_EQ(GetShopBuyPressedRow(), -1);
}

TEST_F(ShopWindowTest, EveryLeftReleaseOnTheScreenMarksTheSettingsChanged) {
    ResetSettingsState();
    Release(700, 500);  // far from every window
    EXPECT_TRUE(AreSettingsDirty());
}

TEST_F(ShopWindowTest, TheSellRowsAreThePackRowsTheMerchantBuysAndThePlayerDoesNotWear) {
    OpenSellWindow();
    const std::vector<ShopSellRow>& rows = GetShopSellRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Log");  // a stack is named by its singular
    EXPECT_EQ(rows[0].price, "2 gp");
    EXPECT_EQ((std::vector<int32_t>{rows[0].inventoryRow, rows[0].sellIndex, rows[0].itemId}),
              (std::vector<int32_t>{2, 4, 258}));
    EXPECT_EQ(rows[1].name, ItemName(1, 40));  // by its own condition
    EXPECT_EQ(rows[1].price, "250 gp");        // the first entry of the item
    EXPECT_EQ(rows[1].inventoryRow, 6);
    EXPECT_EQ(rows[1].sellIndex, 1);

    EquipmentSlots()[kWeaponHandSlot] = 0;  // taken off, the worn Katana is offered too
    BuildShopSellRows();
    ASSERT_EQ(GetShopSellRows().size(), 3u);
    EXPECT_EQ(GetShopSellRows()[1].inventoryRow, 3);
    EXPECT_EQ(GetShopSellRows()[2].price, "250 gp");

    const std::vector<ContentPicture> pictures = PicturesOf(BuildShopSellContent());
    EXPECT_EQ(pictures[1].source, WindowPartRect(3));
    EXPECT_EQ(pictures[2].source, ButtonStripRect(4));
}

TEST_F(ShopWindowTest, ASaleOffersThePackRowAsTheRowsWereBuilt) {
    OpenSellWindow();
    Press(200, RowY(1));
    Release(200, RowY(1));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"giveItem(254,6,40)"}));  // the Katana with its condition

    recorder_.Clear();
    recorder_.AdvanceClock(1000);
    Hold(kKeyLAlt);
    Press(200, RowY(0));
    Release(200, RowY(0));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(GetPendingPrompt().kind, kPromptSell);
    EXPECT_EQ(GetPendingPrompt().row, 2);

    // The pack changed after the rows were drawn: the sale is refused.
    ClearKeyStates();
    GetPendingPrompt() = PendingPrompt{};
    recorder_.AdvanceClock(1000);
    Press(200, RowY(1));
    PlayerInventory()[6] = {258, 1, 3};
    Release(200, RowY(1));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ShopWindowTest, AReleaseActsOnlyWhenItsRowStillShowsTheOfferOrPackRowPressed) {
    const ChangedRowCase buyCases[] = {
        {"the katana no longer offered: the potions moved under the pointer", 200, 1,
         [] { ShopBuyList()[2] = {}; }, {}},
        {"the loaf's price changed", 200, 0, [] { ShopBuyList()[0].price = 4; }, {}},
    };
    const ShopList offers = ShopBuyList();
    for (const ChangedRowCase& c : buyCases) {
        SCOPED_TRACE(c.what);
        ShopBuyList() = offers;
        RunChangedRowCase(c, RowY, BuildShopBuyRows, BuyRowDrawnHeld);
        EXPECT_EQ(GetShopBuyPressedRow(), -1);
    }

    OpenSellWindow();
    const ChangedRowCase sellCases[] = {
        {"the logs lost: the katana moved under the pointer", 200, 0, [] { PlayerInventory()[2] = {}; }, {}},
        {"the logs' count changed", 200, 0, [] { PlayerInventory()[2].count = 7; }, {"giveItem(254,2,1)"}},
    };
    const ItemSlotList pack = PlayerInventory();
    for (const ChangedRowCase& c : sellCases) {
        SCOPED_TRACE(c.what);
        PlayerInventory() = pack;
        RunChangedRowCase(c, RowY, BuildShopSellRows, SellRowDrawnHeld);
        EXPECT_EQ(GetShopSellPressedRow(), -1);
    }
}

// A purchase or a sale asked on its page ends with the page, however the page
// closes, before any answer: the answer is then spoken. The other page
// closing leaves it.
TEST_F(ShopWindowTest, AQuestionAskedOnAShopPageEndsWhenThePageCloses) {
    struct Case {
        const char* what;
        bool sell;
        std::function<void()> close;
        const char* cancelled;  // nullptr: the question stays
    };
    const Case cases[] = {
        {"the buy page closed from outside", false, [] { SetShopBuyWindowOpen(false); }, "Buy cancelled."},
        {"the buy page's close button", false, [this] { Click(kX + 8, kY + 7); }, "Buy cancelled."},
        {"the sell page closed from outside", true, [] { SetShopSellWindowOpen(false); }, "Sell cancelled."},
        {"the sell page's close button", true, [this] { Click(kX + 8, kY + 7); }, "Sell cancelled."},
        {"the sell page closed while buying", false, [] { SetShopSellWindowOpen(false); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(kKeyLAlt);
        if (c.sell) {
            OpenSellWindow();
            Click(200, RowY(0));  // how many logs
            ASSERT_EQ(GetPendingPrompt().kind, kPromptSell);
        } else {
            SetShopSellWindowOpen(false);
            SetShopBuyWindowOpen(true);
            SetShopBuyWindowPosition(kX, kY);
            BuildShopBuyRows();
            Click(200, RowY(2));  // how many potions
            ASSERT_EQ(GetPendingPrompt().kind, kPromptBuy);
        }
        ClearKeyStates();
        const FeedbackRecorder feedback;
        c.close();
        if (c.cancelled == nullptr) {
            EXPECT_EQ(GetPendingPrompt().kind, kPromptBuy);
            EXPECT_TRUE(feedback.ScreenTexts().empty());
            continue;
        }
        EXPECT_EQ(feedback.ScreenTexts(), std::vector<std::string>{c.cancelled});
        EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
        recorder_.AdvanceClock(1000);
        ProcessChatLine("2");
        EXPECT_EQ(Sent(), std::vector<std::string>{"chat(2)"});
    }
}

// A press on a row and a question asked on it keep the price the row showed:
// when the merchant's list changes that price before the release or the
// answer, they act on nothing and end with their notice, and the row is no
// longer drawn held. The first row of either page: the loaf at 3 gp, the
// logs the merchant buys at 2 gp, with gold enough for the dearest price. A
// press is released on the same spot, a question answered "3"; rows rebuilt
// as the next drawing rebuilds them, or not when the release comes before
// it.
// A list that changes the price in the frame of the press, before the page is
// drawn again: the press keeps the price the row was drawn with, so neither
// a plain click nor an Alt-click acts at the price the player never saw.
TEST_F(ShopWindowTest, APressInTheFrameOfAPriceChangeKeepsThePriceTheRowWasDrawnWith) {
    struct Case {
        const char* what;
        bool sell;
        bool ask;
        const char* notice;
    };
    const Case cases[] = {
        {"a click on the loaf", false, false, "Buy cancelled."},
        {"an Alt-click on the loaf", false, true, "Buy cancelled."},
        {"a click on the logs", true, false, "Sell cancelled."},
        {"an Alt-click on the logs", true, true, "Sell cancelled."},
    };
    PutGold(60000);
    const ShopList offers = ShopBuyList();
    const ShopList wanted = ShopSellList();
    const FeedbackRecorder feedback;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(c.ask ? kKeyLAlt : -1);
        ShopBuyList() = offers;
        ShopSellList() = wanted;
        c.sell ? OpenSellWindow() : OpenBuyWindow();  // drawn at 3 gp and 2 gp
        c.sell ? (void)(ShopSellList()[4].price = 1) : (void)(ShopBuyList()[0].price = 5000);
        feedback.Clear();
        Click(200, RowY(0));
        ClearKeyStates();
        EXPECT_EQ(Sent(), std::vector<std::string>{});
        EXPECT_EQ(GetPendingPrompt().kind, kPromptNone) << "a question at the new price";
        EXPECT_EQ(feedback.ScreenTexts(), std::vector<std::string>{c.notice});
    }
}

TEST_F(ShopWindowTest, APressOrAQuestionActsOnlyAtThePriceItsRowShowed) {
    struct Case {
        const char* what;
        bool sell;
        bool ask;
        void (*change)();
        bool redrawn;
        std::vector<std::string> sent;
        std::vector<std::string> shown;  // after the change
    };
    const auto same = [] {};
    const Case cases[] = {
        {"a press, the buy list sent again as it was", false, false, same, true, {"buy(256,1)"}, {}},
        {"a press, the loaf at 5000", false, false, [] { ShopBuyList()[0].price = 5000; }, true, {},
         {"Buy cancelled."}},
        {"a press, the loaf at 5000 before the next drawing", false, false, [] { ShopBuyList()[0].price = 5000; },
         false, {}, {"Buy cancelled."}},
        {"a press, the loaf gone: the katana under the pointer", false, false, [] { ShopBuyList()[0] = {}; }, true,
         {}, {}},
        {"a question, the buy list as it was", false, true, same, true, {"buy(256,3)"}, {}},
        {"a question, the loaf at 5000", false, true, [] { ShopBuyList()[0].price = 5000; }, true, {},
         {"Buy cancelled."}},
        {"a question, the loaf offered at its price in another entry", false, true,
         [] {
             ShopBuyList()[0] = {};
             ShopBuyList()[3] = {256, 3};
         },
         true, {"buy(256,3)"}, {}},
        {"a question, the loaf gone", false, true, [] { ShopBuyList()[0] = {}; }, true, {},
         {"Selected item is no longer available for purchase."}},
        {"a press, the sell list sent again as it was", true, false, same, true, {"giveItem(254,2,1)"}, {}},
        {"a press, the logs bought at 1", true, false, [] { ShopSellList()[4].price = 1; }, true, {},
         {"Sell cancelled."}},
        {"a press, the logs bought at 1 before the next drawing", true, false, [] { ShopSellList()[4].price = 1; },
         false, {}, {"Sell cancelled."}},
        {"a press, the logs lost: the katana under the pointer", true, false, [] { PlayerInventory()[2] = {}; }, true,
         {}, {}},
        {"a question, the sell list as it was", true, true, same, true, {"giveItem(254,2,3)"}, {}},
        {"a question, the logs bought at 1", true, true, [] { ShopSellList()[4].price = 1; }, true, {},
         {"Sell cancelled."}},
        {"a question, a katana in the logs' pack row", true, true, [] { PlayerInventory()[2] = {1, 40, 1}; }, true,
         {}, {"Sell cancelled."}},
        {"a question, the logs no longer bought", true, true, [] { ShopSellList()[4] = {}; }, true, {},
         {"Sell cancelled."}},
    };
    PutGold(60000);
    const ShopList offers = ShopBuyList();
    const ShopList wanted = ShopSellList();
    const ItemSlotList pack = PlayerInventory();
    const FeedbackRecorder feedback;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(c.ask ? kKeyLAlt : -1);
        ShopBuyList() = offers;
        ShopSellList() = wanted;
        PlayerInventory() = pack;
        c.sell ? OpenSellWindow() : OpenBuyWindow();
        const auto rebuild = c.sell ? BuildShopSellRows : BuildShopBuyRows;
        if (c.ask) {
            Click(200, RowY(0));
            ClearKeyStates();
            ASSERT_EQ(GetPendingPrompt().kind, c.sell ? kPromptSell : kPromptBuy);
        } else {
            Press(200, RowY(0));
        }
        feedback.Clear();
        c.change();
        if (c.redrawn) rebuild();
        if (c.ask) {
            ProcessChatLine("3");
        } else {
            if (c.redrawn) {
                EXPECT_EQ((c.sell ? SellRowDrawnHeld : BuyRowDrawnHeld)(0), !c.sent.empty())
                    << "a row is drawn held exactly while its release would act";
            }
            Release(200, RowY(0));
        }
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(feedback.ScreenTexts(), c.shown);
        EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
    }
}
