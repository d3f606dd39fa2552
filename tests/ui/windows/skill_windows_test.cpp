// The skills window and the specific skill (crafting) window: which rows
// each lists for the player's class, level, rings and pack, what it draws
// for them, and what a press and release on a row or category starts.
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/layout_rects.h"
#include "item_windows_fixture.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/swift_strides_counter.h"
#include "ui/window_frame.h"
#include "ui/windows/crafting_window.h"
#include "ui/windows/skills_window.h"

namespace {
// Both windows at (100, 40): row i's top at 96 + 13 i.
constexpr int kX = 100;
constexpr int kY = 40;
int RowY(int row) { return 96 + 13 * row + 6; }
// A row's button tinted as held.
bool SkillRowDrawnHeld(int row) { return IsRowDrawnHeld(BuildSkillsContent(), float(96 + 13 * row), {}); }

std::vector<int32_t> RowSkills() {
    std::vector<int32_t> skills;
    for (const SkillRow& row : GetSkillRows()) skills.push_back(row.skill);
    return skills;
}

class SkillsWindowTest : public ItemWindowTest {
protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        if (IsSkipped()) return;
        GetPlayerState().classId = 6;  // Wizard
        for (int skill = 0; skill < kSkillIdCount; ++skill) SkillLevels()[static_cast<std::size_t>(skill)] = 10 + skill;
        SetSkillsWindowOpen(true);
        SetSkillsWindowPosition(kX, kY);
        BuildSkillRows();
    }
};

std::vector<int32_t> ListedTypes() {
    std::vector<int32_t> types;
    for (const SkillItemRow& row : GetSkillItemRows()) types.push_back(row.itemType);
    return types;
}
bool IsAvailable(int32_t itemType) {
    for (const SkillItemRow& row : GetSkillItemRows())
        if (row.itemType == itemType) return row.available;
    return false;
}
bool IsListed(int32_t itemType) {
    const std::vector<int32_t> types = ListedTypes();
    return std::find(types.begin(), types.end(), itemType) != types.end();
}

inline std::vector<std::pair<int32_t, bool>> g_begun;

class CraftingWindowTest : public ItemWindowTest {
protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        if (IsSkipped()) return;
        g_begun.clear();
        GetSpecificSkillWindowSeams().beginSkillAction = [](int32_t type, bool check) { g_begun.push_back({type, check}); };
        GetPlayerState().classId = 3;  // Fighter
        SetSpecificSkillWindowPosition(kX, kY);
    }
    void Open(int skill, int category) {
        OpenSpecificSkillWindow(skill, category);
        SetSpecificSkillWindowPosition(kX, kY);
        BuildSkillItemList();
    }
    // An item type of a skill that stacks (category 0), made from ingredients.
    static void Stage(int id, uint8_t skill, uint8_t minLevel, uint16_t ingredient = 0, uint8_t count = 0) {
        ItemType& type = StageItemType(id);
        type.skill = skill;
        type.minLevel = minLevel;
        type.ingredientType[0] = ingredient;
        type.ingredientCount[0] = count;
    }
    SeamGuard<SpecificSkillWindowSeams> seams_{GetSpecificSkillWindowSeams()};
};
}  // namespace

TEST_F(SkillsWindowTest, TheRowsAreTheClassesSkillsAndMiscellaneousWithTheBodyFollowingThem) {
    EXPECT_EQ(RowSkills(), (std::vector<int32_t>{4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18, 22, 27, 28, 29, 31, 32, 999}));
    EXPECT_FLOAT_EQ(GetSkillsBodyHeight(), 19 * 13.2f + 42);
    EXPECT_FLOAT_EQ(GetSkillsWindowRect().height, 19 * 13.2f + 42 + 14);
    // Meditation and Resisting Magic are passive: no button, no hit area.
    EXPECT_FALSE(GetSkillRows()[10].usable);
    EXPECT_EQ(SkillRowRect(10).width, 0);
    EXPECT_FLOAT_EQ(SkillRowRect(1).y, 109);
    EXPECT_FLOAT_EQ(SkillRowRect(1).width, 140);

    GetPlayerState().classId = 9;  // a game master's class may use every skill
    BuildSkillRows();
    EXPECT_EQ(GetSkillRows().size(), 34u);
    EXPECT_FLOAT_EQ(GetSkillsBodyHeight(), 485);
    EXPECT_FLOAT_EQ(GetSkillsWindowRect().height, 499);

    SetWorldStateReceived(false);
    BuildSkillRows();
    EXPECT_TRUE(GetSkillRows().empty());
    EXPECT_FLOAT_EQ(GetSkillsWindowRect().height, 56);
}

TEST_F(SkillsWindowTest, EachRowShowsItsNameAndLevelButMiscellaneousNoLevel) {
    const WindowContent content = BuildSkillsContent();
    const std::vector<ContentText> texts = TextsOf(content);
    ASSERT_EQ(texts.size(), 18u * 2u + 1u);
    EXPECT_EQ(texts[0].text, "Blacksmithing");
    EXPECT_FLOAT_EQ(texts[0].x, kX + 20);
    EXPECT_EQ(texts[1].text, "14");
    EXPECT_EQ(texts[1].anchor, TextAnchor::End);
    EXPECT_FLOAT_EQ(texts[1].x, kX + 146);
    EXPECT_EQ(texts.back().text, "Miscellaneous");
    // One button per usable row: all but Meditation, Resisting Magic and Wrestling.
    const std::vector<ContentPicture> pictures = PicturesOf(content);
    ASSERT_EQ(pictures.size(), 1u + 16u);
    EXPECT_EQ(pictures[0].source, (PictureRect{717, 0, 152, 292}));
    EXPECT_EQ(pictures[1].source, ButtonStripRect(9));
}

TEST_F(SkillsWindowTest, APressAndReleaseOnOneUsableRowUsesItsSkill) {
    Press(200, RowY(6));  // Hiding
    EXPECT_EQ(GetSkillsPressedRow(), 6);
    EXPECT_EQ(PicturesOf(BuildSkillsContent())[7].tint, sf::Color(180, 180, 180, 255));
    Release(200, RowY(6));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"action(12)"}));

    recorder_.Clear();
    recorder_.AdvanceClock(1000);
    Press(200, RowY(6));
    Release(200, RowY(7));  // another row
    Press(200, RowY(10));   // Meditation: passive
    EXPECT_EQ(GetSkillsPressedRow(), -1);
    Release(200, RowY(10));
    EXPECT_TRUE(Sent().empty());

    Click(200, RowY(18));  // Miscellaneous opens its crafting page
    EXPECT_TRUE(IsSpecificSkillWindowOpen());
    EXPECT_EQ(GetSpecificSkillWindowSkill(), 999);
}

TEST_F(SkillsWindowTest, AGhostSeesGreyTextsAndGhostButtonsAndCannotPress) {
    GetPlayerState().isGhost = true;
    const WindowContent content = BuildSkillsContent();
    for (const ContentText& text : TextsOf(content)) EXPECT_EQ(text.colour, sf::Color(128, 128, 128, 255));
    EXPECT_EQ(PicturesOf(content)[1].source, ButtonStripRect(2));
    Click(200, RowY(6));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SkillsWindowTest, AReleaseUsesTheSkillPressedOnlyWhileItsRowStillShowsIt) {
    const ChangedRowCase cases[] = {
        // A staff class may use every skill: Detecting Hidden moved onto Hiding's row.
        {"the class changed", 200, 6, [] { GetPlayerState().classId = 9; }, {}},
        {"the skill levels changed", 200, 6, [] { SkillLevels()[10] = 50; }, {"action(12)"}},
    };
    for (const ChangedRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        GetPlayerState().classId = 6;
        RunChangedRowCase(c, RowY, BuildSkillRows, SkillRowDrawnHeld);
        EXPECT_EQ(GetSkillsPressedRow(), -1);
    }
}

TEST_F(CraftingWindowTest, TheItemListHoldsWhatTheLevelAllowsAndMarksWhatThePackCanMake) {
    Stage(6901, 29, 10, 258, 2);   // two logs
    Stage(6902, 29, 30);           // above the level
    Stage(6903, 29, 10, 6950, 1);  // an ingredient the pack lacks
    Stage(803, 29, 0);             // one of the four types never listed
    SkillLevels()[29] = 20;
    PlayerInventory()[5] = {258, 5, 1};
    Open(29, 99);
    EXPECT_TRUE(IsListed(6901));
    EXPECT_TRUE(IsAvailable(6901));
    EXPECT_FALSE(IsListed(6902));
    EXPECT_TRUE(IsListed(6903));
    EXPECT_FALSE(IsAvailable(6903));
    EXPECT_FALSE(IsListed(803));
    const std::vector<int32_t> types = ListedTypes();
    EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));

    PlayerInventory()[5] = {258, 1, 1};  // one log short
    BuildSkillItemList();
    EXPECT_FALSE(IsAvailable(6901));

    GetPlayerState().classId = 6;  // a Wizard may tinker too; one who may not gets nothing
    StageItemType(6904).skill = 7;
    Open(7, 99);
    EXPECT_TRUE(IsSpecificSkillWindowShowingCategories());
    GetPlayerState().classId = 3;
    Open(15, 99);
    EXPECT_TRUE(GetSkillItemRows().empty());
}

TEST_F(CraftingWindowTest, ASpellOfAWornRingIsListedWhateverTheLevelAndReagents) {
    Stage(6905, 13, 90, 6950, 1);   // a Magery/Cleric spell a Fighter cannot cast
    StageItemType(6910).grantedSpell = 6905;
    PlayerInventory()[4] = {6910, 1, 1};
    EquipmentSlots()[kFirstRingSlot] = 4;
    Open(13, 99);
    EXPECT_EQ(ListedTypes(), (std::vector<int32_t>{6905}));
    EXPECT_TRUE(IsAvailable(6905));

    // A ring slot that names no pack row grants nothing: the list reads no
    // item past the pack.
    for (uint16_t row : {0, 39, 300, 65535}) {
        SCOPED_TRACE(row);
        EquipmentSlots()[kFirstRingSlot] = row;
        BuildSkillItemList();
        EXPECT_TRUE(GetSkillItemRows().empty());
    }
}

TEST_F(CraftingWindowTest, BlacksmithingListsItsCategoriesAndMasterForgingOnlyAtTheSpotWithTheHammer) {
    Open(4, 99);
    ASSERT_TRUE(IsSpecificSkillWindowShowingCategories());
    EXPECT_EQ(WordsOf(BuildSpecificSkillContent()),
              (std::vector<std::string>{"Armor", "Weapons", "Magic Weapons", "Miscellaneous", "Tools", "Blacksmithing"}));
    EXPECT_EQ(SkillCategoryRect(5).width, 0);
    EXPECT_FLOAT_EQ(SkillCategoryRect(1).y, 109);

    GetPlayerState().row = 1277;
    GetPlayerState().col = 1903;
    PlayerInventory()[2] = {801, 100, 1};
    EquipmentSlots()[kWeaponHandSlot] = 2;
    EXPECT_EQ(SkillCategoryRect(5).width, 226);
    EXPECT_EQ(WordsOf(BuildSpecificSkillContent())[5], "Master Forging");
    Click(200, RowY(5));
    EXPECT_EQ(GetSpecificSkillWindowCategory(), 6);
    BuildSkillItemList();
    EXPECT_TRUE(GetSkillItemRows().empty());
}

// The step onto the Master Forging spot, hammer in hand, handled in the frame
// of a press on its row before the list is drawn again: the player pressed
// an empty row, which chooses nothing. Once the list is drawn with it, the
// row chooses Master Forging.
TEST_F(CraftingWindowTest, APressInTheFrameOfTheStepOntoTheMasterForgingSpotChoosesOnlyARowDrawn) {
    for (const bool drawnAgain : {false, true}) {
        SCOPED_TRACE(drawnAgain ? "the list drawn again first" : "no drawing between");
        GetPlayerState().row = 0;
        Open(4, 99);
        (void)BuildSpecificSkillContent();  // drawn without Master Forging
        GetPlayerState().row = 1277;
        GetPlayerState().col = 1903;
        PlayerInventory()[2] = {801, 100, 1};
        EquipmentSlots()[kWeaponHandSlot] = 2;
        if (drawnAgain) (void)BuildSpecificSkillContent();
        Click(200, RowY(5));
        EXPECT_EQ(IsSpecificSkillWindowShowingCategories(), !drawnAgain);
        EXPECT_EQ(GetSpecificSkillWindowCategory(), drawnAgain ? 6 : 99);
    }
}

TEST_F(CraftingWindowTest, ACategoryIsChosenByItsRowOrByItsButtonSquare) {
    SkillLevels()[4] = 100;
    Open(4, 99);
    SetTargetMode(5);  // a spell waiting for its target
    Press(200, RowY(0));  // Armor
    Release(200, RowY(1));  // Weapons: nothing
    EXPECT_TRUE(IsSpecificSkillWindowShowingCategories());
    EXPECT_EQ(GetTargetMode(), 5);

    Press(200, 400);  // in the window, on no row
    Release(110, RowY(1));  // on the Weapons button square
    EXPECT_FALSE(IsSpecificSkillWindowShowingCategories());
    EXPECT_EQ(GetSpecificSkillWindowCategory(), 2);
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    BuildSkillItemList();
    ASSERT_FALSE(GetSkillItemRows().empty());
    for (const SkillItemRow& row : GetSkillItemRows()) {
        EXPECT_TRUE(IsWeaponItem(row.itemType)) << row.itemType;
        EXPECT_EQ(GetItemType(row.itemType).magical, 0) << row.itemType;
    }
}

TEST_F(CraftingWindowTest, AMasterSmithSeesTheGmNames) {
    Open(4, 1);  // Armor
    for (uint8_t level : {11, 12}) {
        SCOPED_TRACE(int(level));
        SkillLevels()[4] = level;
        BuildSkillItemList();
        const std::vector<std::string> words = WordsOf(BuildSpecificSkillContent());
        const bool gm = std::find(words.begin(), words.end(), "GM Chain Breast") != words.end();
        const bool plain = std::find(words.begin(), words.end(), "Chain Breast") != words.end();
        EXPECT_EQ(gm, level == 12);  // twice its minimum level of 6
        EXPECT_EQ(plain, level == 11);
    }
}

TEST_F(CraftingWindowTest, AnAvailableRowStartsItsActionAndTheSelectedAttackIsBlue) {
    GetPlayerState().classId = 4;  // Ranger
    SkillLevels()[24] = 4;
    SetSelectedSpecialAttack(2101);
    Open(24, 99);
    EXPECT_EQ(ListedTypes(), (std::vector<int32_t>{2100, 2101, 2102}));
    const std::vector<ContentText> texts = TextsOf(BuildSpecificSkillContent());
    EXPECT_EQ(texts[0].colour, sf::Color::Black);
    EXPECT_EQ(texts[1].colour, sf::Color(0, 0, 255, 255));
    EXPECT_EQ(texts.back().text, "Special/Ranger");

    Press(200, RowY(1));
    Release(200, RowY(2));  // another row
    EXPECT_TRUE(g_begun.empty());
    Click(200, RowY(2));
    EXPECT_EQ(g_begun, (std::vector<std::pair<int32_t, bool>>{{2102, false}}));
}

// A press on an item row keeps the item type it showed. A skill level that
// rises before the release (the server's skill message) lists other types
// above it, and the release then starts nothing, as a release off the row
// does; nor is the row drawn held meanwhile. The spells share the list.
TEST_F(CraftingWindowTest, AReleaseStartsTheItemPressedOnlyWhileItsRowStillShowsIt) {
    struct Case {
        const char* what;
        int classId;
        int skill;
        int32_t pressed;
        void (*change)();
        std::vector<std::pair<int32_t, bool>> begun;
    };
    const Case cases[] = {
        {"Poisoning rose to 2: the Poison Broad Sword listed above the Poison Dagger", 5, 20, 118,
         [] { SkillLevels()[20] = 2; }, {}},
        {"Magery rose to 2: Poison listed above the Magic Arrow", 6, 15, 1001, [] { SkillLevels()[15] = 2; }, {}},
        {"more logs in the pack: the Poison Dagger stays on its row", 5, 20, 118,
         [] { PlayerInventory()[9] = {258, 3, 9}; }, {{118, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_begun.clear();
        ResetGameStateRecords();
        GetPlayerState().classId = c.classId;
        SkillLevels()[static_cast<std::size_t>(c.skill)] = 1;
        // A dagger, a broad sword and poison; the reagents of both spells.
        PlayerInventory()[2] = {31, 50, 1};
        PlayerInventory()[3] = {29, 50, 2};
        PlayerInventory()[4] = {274, 5, 3};
        PlayerInventory()[5] = {301, 5, 4};
        PlayerInventory()[6] = {300, 5, 5};
        Open(c.skill, 99);
        const std::vector<int32_t> types = ListedTypes();
        const auto found = std::find(types.begin(), types.end(), c.pressed);
        ASSERT_NE(found, types.end());
        const int row = static_cast<int>(found - types.begin());
        ASSERT_TRUE(IsAvailable(c.pressed));
        Press(200, RowY(row));
        ASSERT_TRUE(IsRowDrawnHeld(BuildSpecificSkillContent(), float(96 + 13 * row), {}));
        c.change();
        BuildSkillItemList();  // as the next drawing builds the rows
        EXPECT_EQ(IsRowDrawnHeld(BuildSpecificSkillContent(), float(96 + 13 * row), {}), !c.begun.empty());
        Release(200, RowY(row));
        EXPECT_EQ(g_begun, c.begun);
    }
}

TEST_F(CraftingWindowTest, AnAttackThePackCannotPayForIsGreyUnlessSelected) {
    GetPlayerState().classId = 4;  // Ranger
    SkillLevels()[24] = 4;
    Stage(6906, 24, 0, 6950, 1);  // wants an item the pack lacks
    Open(24, 99);
    ASSERT_EQ(ListedTypes(), (std::vector<int32_t>{2100, 2101, 2102, 6906}));
    ASSERT_FALSE(IsAvailable(6906));
    EXPECT_EQ(TextsOf(BuildSpecificSkillContent())[3].colour, sf::Color(128, 128, 128, 255));
    SetSelectedSpecialAttack(6906);
    EXPECT_EQ(TextsOf(BuildSpecificSkillContent())[3].colour, sf::Color(0, 0, 255, 255));
    SetSelectedSpecialAttack(0);
}

TEST_F(CraftingWindowTest, ClosingDuringATitleBarDragLetsGoOfThePointer) {
    Open(29, 99);
    Press(200, kY + 5);
    ASSERT_EQ(GetDraggedWindow(), kSpecificSkillWindow);
    CloseSpecificSkillWindow();
    EXPECT_EQ(GetDraggedWindow(), -1);
}

TEST_F(CraftingWindowTest, SwiftStridesIsSentWhileTheCharmIsWorn) {
    Open(999, 99);
    std::vector<std::string> words = WordsOf(BuildSpecificSkillContent());
    EXPECT_EQ(words[0], "Swift Strides");
    EXPECT_EQ(TextsOf(BuildSpecificSkillContent())[0].colour, sf::Color(128, 128, 128, 255));
    Click(200, RowY(0));
    EXPECT_TRUE(Sent().empty());

    PlayerInventory()[3] = {985, 50, 1};
    EquipmentSlots()[10] = 3;
    SetSwiftStridesCounter(3);
    const WindowContent content = BuildSpecificSkillContent();
    EXPECT_EQ(WordsOf(content)[0], "Swift Strides (3)");
    EXPECT_EQ(TextsOf(content)[0].colour, sf::Color::Black);
    EXPECT_EQ(PicturesOf(content).size(), 2u);  // body and header, no button while the counter runs
    Click(200, RowY(0));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"action(183)"}));
    SetSwiftStridesCounter(0);
}

TEST_F(CraftingWindowTest, RowsPastTheFortiethAreNeitherDrawnNorClickable) {
    for (int id = 6800; id < 6845; ++id) Stage(id, 29, 0);
    Open(29, 99);
    ASSERT_GE(GetSkillItemRows().size(), 45u);
    EXPECT_GT(SkillItemRowRect(39).width, 0);
    EXPECT_EQ(SkillItemRowRect(40).width, 0);
    EXPECT_EQ(TextsOf(BuildSpecificSkillContent()).size(), 40u + 1u);  // and the title
}

TEST_F(CraftingWindowTest, TheHeaderIsCutToTheWindowAndAnUnknownSkillHasNone) {
    Open(31, 99);  // Woodcrafting's header is 424 wide on its sheet
    const std::vector<ContentPicture> pictures = PicturesOf(BuildSpecificSkillContent());
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1].sheet, SHEET_MAIN_WINDOWS);
    EXPECT_EQ(pictures[1].source, (PictureRect{1538, 0, 238, 39}));
    Open(40, 99);
    EXPECT_EQ(PicturesOf(BuildSpecificSkillContent()).size(), 1u);
    EXPECT_EQ(WordsOf(BuildSpecificSkillContent()), (std::vector<std::string>{"Unknown Skill"}));
}
