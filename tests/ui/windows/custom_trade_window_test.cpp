// The custom trader window: the foreteller's page of the class's skills,
// the old rings trader's page of the broken rings, and the button clicks
// that ask for the service.
#include "ui/windows/custom_trade_window.h"

#include "data/layout_rects.h"
#include "item_windows_fixture.h"
#include "state/item_list_rules.h"
#include "state/trader_service.h"
#include "support/feedback_recorder.h"

namespace {
// The window at (100, 40): row k's button at (106, 105 + 13 k), 12 x 12.
constexpr int kX = 100;
constexpr int kY = 40;
int ButtonY(int row) { return 105 + 13 * row + 6; }
constexpr int kButtonX = 110;
// Row k's button drawn held (the button strip's cell 21).
bool RowDrawnHeld(int row) { return IsRowDrawnHeld(BuildCustomTradeContent(), float(105 + 13 * row), {21}); }

std::vector<std::string> ServiceNames() {
    std::vector<std::string> names;
    for (const SkillServiceRow& row : GetSkillServiceRows()) names.push_back(row.name);
    return names;
}

class CustomTradeWindowTest : public ItemWindowTest {
protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        if (IsSkipped()) return;
        const GoldWords gold = EncodeGold(300);
        PlayerInventory()[0] = {gold.first, gold.second, 0};
        GetPlayerState().classId = 4;  // Ranger
        SetCustomTradeWindowOpen(true);
        SetCustomTradeWindowPosition(kX, kY);
    }
    void AtForeteller(uint32_t price) {
        TraderService& service = GetTraderService();
        service.mode = kTraderForeteller;
        service.text = "The Foreteller";
        service.price = price;
        BuildSkillServiceRows(kY + 14);
    }
    void AtRingTrader() {
        GetTraderService().mode = kTraderOldRings;
        GetTraderService().text = "Old Rings";
        ItemSlotList& pack = PlayerInventory();
        pack[3] = {591, 60, 1};
        pack[5] = {596, 70, 2};  // worn in a ring slot
        pack[9] = {597, 80, 3};
        pack[11] = {946, 80, 4};  // a whole ring the trader does not take
        EquipmentSlots()[kFirstRingSlot] = 5;
        BuildRingTradeRows(kY + 14);
    }
    FeedbackRecorder feedback_;
};
}  // namespace

TEST_F(CustomTradeWindowTest, TheForetellerListsTheSkillsOfTheClassEachWithThePrice) {
    AtForeteller(150);
    const std::vector<std::string> names = ServiceNames();
    ASSERT_EQ(names.size(), 21u);
    EXPECT_EQ((std::vector<std::string>{names[0], names[1], names[2]}),
              (std::vector<std::string>{"Anatomy", "Archery", "Blacksmithing"}));
    EXPECT_EQ(names.back(), "Wrestling");
    for (const SkillServiceRow& row : GetSkillServiceRows()) EXPECT_EQ(row.price, "150 gp");
    EXPECT_FLOAT_EQ(GetSkillServiceRows()[1].button.y, 118);
    EXPECT_FLOAT_EQ(GetSkillServiceRows()[1].button.x, 106);

    const WindowContent content = BuildCustomTradeContent();
    const std::vector<ContentText> texts = TextsOf(content);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "The Foreteller");
    EXPECT_EQ(texts[0].size, 20u);
    EXPECT_EQ(texts[0].anchor, TextAnchor::Centre);
    EXPECT_FLOAT_EQ(texts[0].x, kX + 119);
    EXPECT_EQ(texts[1].text, "Gold Pieces:");
    EXPECT_EQ(texts[2].text, "300 gp");
    EXPECT_EQ(texts.size(), 3u + 2u * 21u);  // name and price of every row
}

TEST_F(CustomTradeWindowTest, AClassWithoutARowInTheTableIsForetoldNothing) {
    for (uint8_t classId : {0, 7, 8, 9, 10, 11, 200, 255}) {
        SCOPED_TRACE(int(classId));
        GetPlayerState().classId = classId;
        AtForeteller(150);
        EXPECT_TRUE(GetSkillServiceRows().empty());
    }
}

TEST_F(CustomTradeWindowTest, TheRingTraderListsTheBrokenRingsThatAreNotWorn) {
    AtRingTrader();
    const std::vector<RingTradeRow>& rows = GetRingTradeRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].slot, 3);
    EXPECT_EQ(rows[0].itemType, 591);
    EXPECT_EQ(rows[0].name, "Broken Strength Ring (+5)");
    EXPECT_EQ(rows[1].slot, 9);
    const std::vector<ContentText> texts = TextsOf(BuildCustomTradeContent());
    EXPECT_EQ(texts.size(), 3u + 2u);  // the rings page shows no prices
}

TEST_F(CustomTradeWindowTest, APressAndReleaseOnOneButtonAsksForTheService) {
    AtForeteller(150);
    struct Case {
        const char* what;
        int pressRow, releaseRow, releaseX;
        std::vector<std::string> sent;
    } cases[] = {
        {"Archery", 1, 1, kButtonX, {"foretell(3)"}},
        {"released on the next button", 1, 2, kButtonX, {}},
        {"released on the name", 1, 1, 200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        Press(kButtonX, ButtonY(c.pressRow));
        EXPECT_EQ(GetCustomTradePress().serviceRow, c.pressRow);
        EXPECT_EQ(PicturesOf(BuildCustomTradeContent())[1 + c.pressRow].source, ButtonStripRect(21));
        Release(c.releaseX, ButtonY(c.releaseRow));
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(GetCustomTradePress().serviceRow, -1);
    }

    recorder_.AdvanceClock(1000);
    AtForeteller(301);  // one gold piece short
    Click(kButtonX, ButtonY(0));
    EXPECT_TRUE(Sent().empty());
    ASSERT_FALSE(feedback_.LogTexts().empty());
    EXPECT_EQ(feedback_.LogTexts().back(), "You don't have enough gold.");
}

TEST_F(CustomTradeWindowTest, ARingIsOfferedByItsSlotAndType) {
    AtRingTrader();
    Click(kButtonX, ButtonY(1));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ringTrade(9,597)"}));
}

// The press keeps the skill, or the pack slot and its ring, that its row
// showed; a world update that changes the class, or a pack refresh that
// takes the ring away, puts another skill or ring on the row before the
// release, which then asks for nothing.
TEST_F(CustomTradeWindowTest, AReleaseAsksOnlyForWhatItsRowStillShows) {
    const ChangedRowCase foretellerCases[] = {
        // A Cleric's first skill is Alchemy/Cleric, where the Ranger's Anatomy was.
        {"the class changed: Alchemy on Anatomy's row", kButtonX, 0, [] { GetPlayerState().classId = 1; }, {}},
        {"the price changed", kButtonX, 0, [] { GetTraderService().price = 120; }, {"foretell(2)"}},
    };
    for (const ChangedRowCase& c : foretellerCases) {
        SCOPED_TRACE(c.what);
        GetPlayerState().classId = 4;
        AtForeteller(100);
        RunChangedRowCase(c, ButtonY, [] { BuildSkillServiceRows(kY + 14); }, RowDrawnHeld);
        EXPECT_EQ(GetCustomTradePress().serviceRow, -1);
    }
    const ChangedRowCase ringCases[] = {
        {"the ring of slot 3 gone: slot 9's ring on its row", kButtonX, 0, [] { PlayerInventory()[3] = {}; }, {}},
        {"slot 3 now holds another broken ring", kButtonX, 0, [] { PlayerInventory()[3] = {597, 60, 1}; }, {}},
        {"the ring's condition changed", kButtonX, 0, [] { PlayerInventory()[3].count = 50; }, {"ringTrade(3,591)"}},
    };
    const ItemSlotList pack = PlayerInventory();
    for (const ChangedRowCase& c : ringCases) {
        SCOPED_TRACE(c.what);
        PlayerInventory() = pack;
        AtRingTrader();
        RunChangedRowCase(c, ButtonY, [] { BuildRingTradeRows(kY + 14); }, RowDrawnHeld);
        EXPECT_EQ(GetCustomTradePress().ringRow, -1);
    }
}

TEST_F(CustomTradeWindowTest, WithoutAServiceOnlyTheBodyIsDrawnAndNothingReacts) {
    ResetSettingsState();
    const WindowContent content = BuildCustomTradeContent();
    ASSERT_EQ(content.items.size(), 1u);
    EXPECT_EQ(PicturesOf(content)[0].source, WindowPartRect(kStandardBodyPart));
    Click(kButtonX, ButtonY(0));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(AreSettingsDirty());  // every release marks the settings changed
}

TEST_F(CustomTradeWindowTest, AGhostSeesEveryTextOfThePageGrey) {
    AtForeteller(150);
    GetPlayerState().isGhost = true;
    for (const ContentText& text : TextsOf(BuildCustomTradeContent()))
        EXPECT_EQ(text.colour, sf::Color(128, 128, 128, 255)) << text.text;
}

TEST_F(CustomTradeWindowTest, TheCloseButtonKeepsTheServiceAndClosingFromOutsideEndsIt) {
    AtForeteller(150);
    Press(kX + 8, kY + 7);
    EXPECT_FALSE(IsCustomTradeWindowOpen());
    EXPECT_EQ(GetTraderService().mode, kTraderForeteller);
    SetCustomTradeWindowOpen(true);
    SetCustomTradeWindowOpen(false);
    EXPECT_EQ(GetTraderService().mode, kTraderNone);
    EXPECT_TRUE(GetTraderService().text.empty());
}

TEST_F(CustomTradeWindowTest, AHeldButtonIsLetGoOfByTheReleaseTheQuitDialogTakesAndByATitleBarPress) {
    AtForeteller(150);
    Press(kButtonX, ButtonY(1));
    OpenQuitDialog();  // the release goes to the dialog
    Release(kButtonX, ButtonY(1));
    ResetQuitDialog();
    EXPECT_EQ(GetCustomTradePress().serviceRow, -1);
    EXPECT_EQ(PicturesOf(BuildCustomTradeContent())[2].source, ButtonStripRect(3));

    // A press on the title bar, with the button held, lets go of it as well.
    Press(kButtonX, ButtonY(1));
    ASSERT_EQ(GetCustomTradePress().serviceRow, 1);
    Press(200, kY + 5);  // the title bar: a drag begins
    EXPECT_EQ(GetCustomTradePress().serviceRow, -1);
    EXPECT_EQ(PicturesOf(BuildCustomTradeContent())[2].source, ButtonStripRect(3));
    Release(kButtonX, ButtonY(1));
    EXPECT_TRUE(Sent().empty());
}
