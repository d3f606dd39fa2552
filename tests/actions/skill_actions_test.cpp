// BeginSkillAction for each skill: the tools taken from the bag, the
// stations, the freed hands, in their order and with their texts; special
// abilities selected and sent; spells cast at once or through their target
// mode; crafts with their three texts kept for the result, through the
// request throttle.
#include "actions/skill_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_test_fixture.h"
#include "actions/craft_texts.h"
#include "actions/stations.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_craft_messages.h"
#include "state/pending_prompt.h"
#include "world/world_grid.h"

namespace {

using Texts = std::vector<std::string>;

constexpr uint16_t kShears = 3100;
constexpr uint16_t kWoodTools = 3101;
constexpr uint16_t kTinkerTools = 3102;
constexpr uint16_t kHammer = 3103;
constexpr uint16_t kSword = 3104;
constexpr uint16_t kMade = 256;  // what the test crafts (a loaf of bread), staged per case

using Setting = std::function<void()>;

// One craft of kMade by the given skill. The category is filled in only for skill 7, where the
// text depends on it: a crystal is infused, etherite is extracted, and other items are simply
// made. The setting prepares the pack, the hands and the surroundings.
struct SkillCase {
    const char* what;
    int skill;
    uint16_t category;
    Setting setting;
    Texts said;      // logged texts in order
    Texts requests;  // requests in order
};

class SkillActionTest : public ActionTest {
protected:
    // Even the sword is a weapon-hand item, so the cases can tell a hand that holds the right tool
    // from one that holds something in the way.
    void SetUp() override {
        ActionTest::SetUp();
        Tool(kShears, kCategoryShears);
        Tool(kWoodTools, kCategoryWoodworkingTools);
        Tool(kTinkerTools, kCategoryTinkeringTools);
        Tool(kHammer, kCategoryBlacksmithHammer);
        Tool(kSword, kCategoryWeapon);
    }
    static void Tool(uint16_t id, uint16_t category) {
        ItemType& type = StageItemType(id);
        type.category = category;
        type.equipKind = kEquipWeaponHand;
    }
    // The player at (1000, 1000) facing the cell at (-1, -1), then the setting.
    void Apply(const Setting& setting) {
        // The setting runs on cleared records and tiles, and the recorders are cleared after it,
        // so the texts and requests compared later come from the action alone. Resetting the
        // timers lets the first action of each case through, however soon it follows the last.
        // Item types are not staged here: a test that changes one has to set it again itself.
        ResetGameStateRecords();
        ClearWorldTiles();
        GetPlayerState().row = 1000;
        GetPlayerState().col = 1000;
        GetVisibleCells().facing[kPlayerScreenCell] = 0;
        setting();
        requests_.Clear();
        nw_ResetActionTimers();
        feedback_.Clear();
    }
};

// The fire is ground item 8 in the player's own screen cell, not in the cell that the player faces
// as with the forge.
void Fire() { GetVisibleCells().groundItem[kPlayerScreenCell] = 8; }
// The tile lies where a player at (1000, 1000) with facing 0 looks, so this works only together
// with the position that Apply sets.
void Forge() { SetWorldTile(1000 + kPlayerCellOffset - 1, 1000 + kPlayerCellOffset - 1, 738); }
// This flag alone counts as standing at an alchemy station; the cases place no tile for it.
void InBank() { GetPlayerState().proximity.inBank = true; }
void Pack(int row, uint16_t id) { PlayerInventory()[static_cast<std::size_t>(row)] = ItemSlot{id, 100, 0}; }
// Slots 1 and 5 are the two hands. The value is a pack row, and row 0 means an empty hand, which
// is why freeing a hand is sent as equip(1,0) or equip(5,0).
void Wear(int slot, int row) { EquipmentSlots()[static_cast<std::size_t>(slot)] = static_cast<uint16_t>(row); }

TEST_F(SkillActionTest, ToolsStationsAndHandsForEachMakingSkill) {
    const Setting none = [] {};
    // The order of the checks shows in what is not sent. Cooking and alchemy look for their
    // station before they free the hands, so a refusal leaves the sword where it is. Blacksmithing
    // looks for the forge before the hammer, the other way round from a repair, so nothing is
    // equipped away from a forge. When both hands are full, slot 1 is freed before slot 5, under a
    // single text. Skill 26 has no needs and leaves the sword in hand.
    const std::vector<SkillCase> cases = {
        {"tailoring with shears worn", 27, 0, [] { Pack(4, kShears); Wear(1, 4); },
         {"You begin to make the item..."}, {"craft(256)"}},
        {"tailoring takes the shears from the bag", 27, 0, [] { Pack(6, kSword); Pack(9, kShears); },
         {"You remove your shears from your bag.", "You begin to make the item..."}, {"equip(1,9)", "craft(256)"}},
        {"tailoring without shears", 27, 0, none, {"You must have a pair of shears."}, {}},
        {"cooking away from a fire", 5, 0, [] { Pack(4, kSword); Wear(1, 4); },
         {"You must be facing a fire to cook."}, {}},
        {"cooking with a sword in hand", 5, 0, [] { Fire(); Pack(4, kSword); Wear(1, 4); },
         {"You free your hands.", "You begin to cook the food..."}, {"equip(1,0)", "craft(256)"}},
        {"cooking with a tool in each hand", 5, 0,
         [] { Fire(); Pack(4, kSword); Pack(5, kHammer); Wear(1, 4); Wear(5, 5); },
         {"You free your hands.", "You begin to cook the food..."}, {"equip(1,0)", "equip(5,0)", "craft(256)"}},
        {"cooking with bare hands", 5, 0, [] { Fire(); }, {"You begin to cook the food..."}, {"craft(256)"}},
        // A hand that still names a row the item has left holds nothing.
        {"cooking with a hand naming an emptied row", 5, 0, [] { Fire(); Wear(1, 4); },
         {"You begin to cook the food..."}, {"craft(256)"}},
        {"alchemy away from a station keeps the hands", 0, 0, [] { Pack(4, kSword); Wear(1, 4); },
         {"You must be facing an alchemy station to practice alchemy."}, {}},
        {"alchemy at a station frees the hands", 1, 0, [] { InBank(); Pack(4, kSword); Wear(1, 4); },
         {"You free your hands.", "You begin to mix the loaf of bread..."}, {"equip(1,0)", "craft(256)"}},
        {"enchanting frees the hands", 7, kCategoryInfusedCrystal, [] { Pack(4, kSword); Wear(5, 4); },
         {"You free your hands.", "You begin to infuse the crystal..."}, {"equip(5,0)", "craft(256)"}},
        {"extracting etherite", 7, kCategoryEtherite, none, {"You begin to extract Etherite..."}, {"craft(256)"}},
        {"other enchanting", 7, kCategoryWeapon, none, {"You begin to make the item..."}, {"craft(256)"}},
        {"poisoning frees the hands", 20, 0, [] { Pack(4, kSword); Wear(1, 4); },
         {"You free your hands.", "You begin to mix the loaf of bread..."}, {"equip(1,0)", "craft(256)"}},
        {"woodcrafting without tools", 31, 0, none, {"You must have woodworking tools."}, {}},
        {"woodcrafting takes the tools from the bag", 31, 0, [] { Pack(2, kWoodTools); },
         {"You remove your woodworking tools from your bag.", "You begin to make the item..."},
         {"equip(1,2)", "craft(256)"}},
        {"tinkering without tools", 29, 0, none, {"You must have tinkering tools."}, {}},
        {"tinkering with tools worn", 29, 0, [] { Pack(2, kTinkerTools); Wear(1, 2); },
         {"You begin to make the item..."}, {"craft(256)"}},
        {"blacksmithing away from a forge, no hammer either", 4, 0, none, {"You must be facing a forge."}, {}},
        {"blacksmithing at a forge without a hammer", 4, 0, [] { Forge(); }, {"You must have a blacksmithing hammer."}, {}},
        {"blacksmithing takes the hammer from the bag", 4, 0, [] { Forge(); Pack(3, kHammer); },
         {"You remove your blacksmithing hammer from your bag.", "You begin to make the item..."},
         {"equip(1,3)", "craft(256)"}},
        {"a skill without tools or stations", 26, 0, [] { Pack(4, kSword); Wear(1, 4); },
         {"You begin to make the item..."}, {"craft(256)"}},
    };
    for (const SkillCase& c : cases) {
        Apply(c.setting);
        ItemType& made = StageItemType(kMade);
        // The same item id serves for each case, so its type is emptied first and keeps nothing of
        // the case before. The name is not part of the type, which is why the texts for mixing can
        // still say loaf of bread.
        made = ItemType{};
        made.skill = static_cast<uint8_t>(c.skill);
        made.category = c.category;
        // The second argument is false for a craft from the crafting window and true for an action
        // used directly, as the spells and special abilities are.
        BeginSkillAction(kMade, false);
        EXPECT_EQ(feedback_.LogTexts(), c.said) << c.what;
        EXPECT_EQ(requests_.Calls(), c.requests) << c.what;
    }
}

// The success and failure texts are stored when a craft begins and are read only when its result
// comes. A refused second craft must therefore leave them alone, or the result of the arrows would
// be told with the texts of the shafts.
TEST_F(SkillActionTest, TheCraftTextsAreKeptForTheResultAndASecondClickWithin10MsIsRefused) {
    Apply([] { Pack(2, kWoodTools); Wear(1, 2); });  // arrows and shafts are woodcrafting
    BeginSkillAction(279, false);
    EXPECT_EQ(GetPendingCraftMessages().successText, "You successfully craft the arrows.");
    EXPECT_EQ(GetPendingCraftMessages().failureText, "You fail to craft the arrows.");

    feedback_.Clear();
    requests_.Clear();
    // The refusal goes to the screen and not to the log, and neither the begin text nor the new
    // result texts may appear. The clock stands still between the two calls, so this one falls
    // within the 10 ms.
    BeginSkillAction(290, false);  // within 10 ms
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_TRUE(feedback_.LogTexts().empty());
    EXPECT_EQ(feedback_.ScreenTexts(), Texts{"You must wait to perform another action."});
    EXPECT_EQ(GetPendingCraftMessages().successText, "You successfully craft the arrows.");

    // At 11 ms the throttle has passed. The same craft now goes out, and the stored texts change
    // to those of the shafts.
    requests_.AdvanceClock(11);
    BeginSkillAction(290, false);
    EXPECT_EQ(requests_.Calls(), Texts{"craft(290)"});
    EXPECT_EQ(GetPendingCraftMessages().failureText, "You fail to carve the shafts.");
    // The craft request carries the pack's checksum.
    NetworkMessage craft = requests_.Messages()[0];
    EXPECT_EQ(craft.PopU32(), InventoryChecksum(PlayerInventory()));
}

// The begin text and the result texts depend on the request having gone out. With the session down
// the player has the tools and passes each check, yet nothing may be logged or stored, since no
// result will come.
TEST_F(SkillActionTest, ACraftWhoseRequestCouldNotGoOutBeginsNothing) {
    Apply([] { Pack(2, kWoodTools); Wear(1, 2); });
    // The texts are emptied by hand, so that finding them empty at the end shows that this craft
    // stored nothing.
    GetPendingCraftMessages() = PendingCraftMessages{};
    requests_.SetSessionUp(false);
    BeginSkillAction(279, false);
    // The session is brought up again before the checks, so that a failed check cannot leave it
    // down for what follows.
    requests_.SetSessionUp(true);
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_TRUE(feedback_.LogTexts().empty());
    EXPECT_EQ(GetPendingCraftMessages().successText, "");
    EXPECT_EQ(GetPendingCraftMessages().failureText, "");
}

// The rules overlap, and the order decides. Type 1 is a katana: with its own skill it is named as
// a weapon, but with skill 5 the cooking texts win, with skill 20 it becomes a potion, and with
// skill 7 it gets the plain texts. Those plain texts begin with make but end with craft, so the
// three texts cannot be built from one verb.
TEST_F(SkillActionTest, CraftTextsByTheFirstMatchingRule) {
    const struct {
        const char* what;
        int32_t itemType;
        std::function<void()> stage;
        CraftTexts texts;
    } cases[] = {
        {"arrows", 279, [] {}, {"You begin to craft the arrows...", "You successfully craft the arrows.", "You fail to craft the arrows."}},
        {"bolts", 280, [] {}, {"You begin to craft the bolts...", "You successfully craft the bolts.", "You fail to craft the bolts."}},
        {"shafts", 290, [] {}, {"You begin to carve the shafts...", "You successfully carve the shafts.", "You fail to carve the shafts."}},
        {"a potion that stacks is named", 282, [] { StageItemType(282).skill = 0; },
         {"You begin to mix the lesser heal potion...", "You successfully mix the lesser heal potion.",
          "You fail to mix the lesser heal potion."}},
        {"type 146", 146, [] {}, {"You begin to make the potion...", "You successfully make the potion.", "You fail to make the potion."}},
        {"a poison that does not stack", 1, [] { StageItemType(1).skill = 20; },
         {"You begin to make the potion...", "You successfully make the potion.", "You fail to make the potion."}},
        {"a weapon is named with the suffix of condition 127", 1, [] {},
         {"You begin to craft a katana (+10)...", "You successfully craft a katana (+10).", "You fail to craft a katana (+10)."}},
        {"armour", 48, [] {},
         {"You begin to craft a plate breast (+10)...", "You successfully craft a plate breast (+10).",
          "You fail to craft a plate breast (+10)."}},
        {"cooking comes before the weapon rule", 1, [] { StageItemType(1).skill = 5; },
         {"You begin to cook the food...", "You successfully cook the food.", "You fail to cook the food."}},
        {"enchanting a weapon", 1, [] { StageItemType(1).skill = 7; },
         {"You begin to make the item...", "You successfully craft the item.", "You fail to craft the item."}},
        {"anything else", 3300, [] { StageItemType(3300).skill = 26; }, {"You begin to make the item...", "You successfully craft the item.", "You fail to craft the item."}},
    };
    for (const auto& c : cases) {
        // The tables are built anew for each case because several stage a different skill on type
        // 1. Without this the katana's skill 20 would still be set when the next case expects it
        // to be named as a weapon.
        BuildSessionTables();
        c.stage();
        const CraftTexts texts = ChooseCraftTexts(c.itemType);
        // The three texts are compared one by one, so a failure tells which of them is wrong.
        EXPECT_EQ(texts.begin, c.texts.begin) << c.what;
        EXPECT_EQ(texts.success, c.texts.success) << c.what;
        EXPECT_EQ(texts.failure, c.texts.failure) << c.what;
    }
}

// The same ability used twice is first selected and then cleared, and a clear is sent as
// special(0). So special(2102) followed by special(0) ends with nothing selected.
TEST_F(SkillActionTest, SpecialAbilitiesAreSelectedAndSentClearedAndRefused) {
    Apply([] {});
    // Level 100 in every skill keeps the level from being a reason to refuse, so that the missing
    // target is what stops the first call.
    SkillLevels().fill(100);
    GetPlayerState().classId = 4;
    BeginSkillAction(2102, true);  // Escape Move, no target
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(GetSelectedSpecialAttack(), 0);
    GetPlayerState().targetCell = 100;
    // The clock has not moved since the refused call, so this request going out also shows that a
    // refusal does not start the throttle. Only the request sent here does, which is why the clock
    // is moved on before the third call.
    BeginSkillAction(2102, true);
    requests_.AdvanceClock(11);  // the special-attack request's throttle
    BeginSkillAction(2102, true);
    EXPECT_EQ(requests_.Calls(), (Texts{"special(2102)", "special(0)"}));
    EXPECT_EQ(GetSelectedSpecialAttack(), 0);
    // A special ability takes a path apart from the crafts and must not store texts for a result.
    EXPECT_TRUE(GetPendingCraftMessages().successText.empty());
}

TEST_F(SkillActionTest, SpellsCastAtOnceOrWaitForTheirTarget) {
    // A Wizard at level 100 with every reagent.
    const auto wizard = [this] {
        // Each part of the test starts again from here, because a cast can leave a target mode
        // behind and some parts empty the pack or put on armour.
        Apply([] {});
        SetTargetMode(kNoTargetMode);
        GetPlayerState().classId = 6;
        SkillLevels().fill(100);
        // The reagents 294 to 302 and 275.
        for (int row = 1; row <= 9; ++row)
            PlayerInventory()[static_cast<std::size_t>(row)] = ItemSlot{static_cast<uint16_t>(293 + row), 10, 0};
        // Row 0 is the gold, so the reagents start at row 1: the loop puts 294 in row 1 and 302 in
        // row 9, and 275 takes row 10. Row 11 stays free for the armour used further down.
        PlayerInventory()[10] = ItemSlot{275, 10, 0};
    };
    wizard();
    // A spell that needs no target is sent at once and leaves the target mode untouched.
    BeginSkillAction(314, true);  // Magic Disarm: an action
    EXPECT_EQ(requests_.Calls(), Texts{"action(33)"});
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);

    wizard();
    // A spell that needs a target sends nothing yet. It sets mode 254 and asks for the target on
    // the screen, and the cast waits for the player's choice.
    BeginSkillAction(331, true);  // Lightning Bolt: a target
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(GetTargetMode(), 254);
    EXPECT_EQ(feedback_.ScreenTexts(), Texts{"Choose a target..."});
    EXPECT_TRUE(feedback_.LogTexts().empty()) << "the target prompt is not logged";

    // A refused cast leaves the pending mode as it was.
    wizard();
    // Mode 251 stands for a choice that was already waiting. It differs both from no mode and from
    // the 254 that this spell would set, so the check can tell a mode left alone from one cleared
    // or replaced.
    SetTargetMode(251);
    PlayerInventory() = ItemSlotList{};
    BeginSkillAction(331, true);
    EXPECT_EQ(GetTargetMode(), 251);
    EXPECT_EQ(feedback_.LogTexts(), Texts{"You don't have the required reagents to cast this spell."});
    feedback_.Clear();
    // The pack is still empty, so the same spell passes only because the reagent test is skipped,
    // and the waiting mode 251 is now replaced by 254.
    BeginSkillAction(331, false);  // from the crafting window: no reagent test
    EXPECT_EQ(GetTargetMode(), 254);

    wizard();
    // The slot names row 11, where the plate breast is put on the next line. The reagents are all
    // still there, so the armour is the only thing that can stop the cast.
    EquipmentSlots()[3] = 11;
    PlayerInventory()[11] = ItemSlot{48, 100, 0};  // plate
    BeginSkillAction(1000, true);
    EXPECT_EQ(feedback_.LogTexts(), Texts{"Your armor is interfering with the magic energy."});
    // The refusal comes before a target is asked for, so no mode may be set.
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);

    // A Magery type that is not one of the sixty is dropped silently.
    wizard();
    // The type is emptied and made a spell of skill 15, so it is taken for a spell by its skill
    // and category while its id is not that of a known one. No log line, screen text or request
    // may come of it.
    StageItemType(kMade) = ItemType{};
    StageItemType(kMade).skill = 15;
    StageItemType(kMade).category = kCategorySpell;
    BeginSkillAction(kMade, true);
    EXPECT_TRUE(feedback_.LogTexts().empty());
    EXPECT_TRUE(feedback_.ScreenTexts().empty());
    EXPECT_TRUE(requests_.Calls().empty());
}

// Ids are passed as 32-bit numbers, so negative ones and ones too large for the 16-bit id of an
// item slot can arrive here. They have to be turned away before they are used to look up an item
// type. The id is printed with a failed check to tell which one got through.
TEST_F(SkillActionTest, IdsOutsideTheItemTableDoNothing) {
    for (int32_t id : {0, -1, 7000, 65536}) {
        Apply([] {});
        BeginSkillAction(id, true);
        EXPECT_TRUE(requests_.Calls().empty()) << id;
        EXPECT_TRUE(feedback_.LogTexts().empty()) << id;
    }
}

}  // namespace
