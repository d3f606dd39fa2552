/*
 * Checks skill use in two halves: planning, which turns a set of input facts into a list of steps,
 * and carrying out, which reads those facts from the game state and performs the steps. The
 * SkillPlan tests hand-build the inputs and compare the planned steps in order, so they need no
 * game state. The fixture tests stage the player, pack, equipment and surroundings, then call
 * GatherSkillUseInputs for the facts or UseSkill for the whole path, and look at the prompt,
 * target mode, window, messages and requests left behind. Those records are shared between calls,
 * so staging has to come before the call and be renewed between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_test_fixture.h"
#include "actions/stations.h"
#include "actions/use_skill.h"
#include "data/class_skills.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "shell/base/clock.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/tracking_marks.h"
#include "support/world_state_fixture.h"
#include "support/window_open_recorder.h"
#include "world/world_grid.h"

namespace {
using K = SkillStepKind;

// The plainest inputs that get past the class check; a test then sets just the facts it is about.
// Default-built inputs are refused, as skill 15 shows in the first test.
SkillUseInputs Allowed() {
    SkillUseInputs in;
    in.classAllows = true;
    return in;
}

// Also expects the plan to cancel the pending prompt. An empty list from here therefore means
// "cancel and do nothing more", which differs from a refused skill, whose plan leaves the prompt
// alone; refusals have to be tested on PlanSkillUse directly.
std::vector<SkillStep> Steps(int skill, const SkillUseInputs& in) {
    const SkillUsePlan plan = PlanSkillUse(skill, in);
    EXPECT_TRUE(plan.cancelsPrompt) << skill;
    return plan.steps;
}

// These four build expected steps as kind, text, value. The value is a target mode for a prompt, a
// page for a window, and an action number or pack row for the other kinds; the member a step does
// not use stays empty or 0.
SkillStep Say(const char* t) { return {K::kSay, t, 0}; }
SkillStep Prompt(const char* t, int mode) { return {K::kPrompt, t, mode}; }
SkillStep Open(int c) { return {K::kOpenWindow, "", c}; }
SkillStep Do(K kind, int value = 0) { return {kind, "", value}; }
}  // namespace

TEST(SkillPlan, NothingAtAllForGhostsUnknownSkillsAndRefusedClasses) {
    SkillUseInputs ghost = Allowed();
    ghost.isGhost = true;
    EXPECT_FALSE(PlanSkillUse(2, ghost).cancelsPrompt);
    // The ghost check outranks the free pass of 999: the same skill opens its page below for
    // inputs that no class allows.
    EXPECT_FALSE(PlanSkillUse(999, ghost).cancelsPrompt);
    for (int id : {40, 33, -1, 998}) EXPECT_FALSE(PlanSkillUse(id, Allowed()).cancelsPrompt) << id;
    SkillUseInputs refused;
    EXPECT_FALSE(PlanSkillUse(15, refused).cancelsPrompt);
    // The Miscellaneous list needs no class.
    EXPECT_EQ(PlanSkillUse(999, refused).steps, std::vector<SkillStep>{Open(99)});
}

TEST(SkillPlan, PassiveSkillsOnlyCancelThePrompt) {
    // The emptiness alone would also fit a refused skill; the prompt check inside Steps tells the
    // two apart.
    for (int id : {3, 16, 17, 19, 22, 32}) EXPECT_TRUE(Steps(id, Allowed()).empty()) << id;
}

TEST(SkillPlan, SimpleSkills) {
    struct Case { int skill; std::vector<SkillStep> steps; };
    // The value sent or prompted with need not be the skill's own number: skill 6 sends action 28,
    // while skill 28 prompts with mode 250. Skill 26 is the one here sent as a plain action, so
    // swapping the two send kinds fails a row.
    const Case cases[] = {
        {2, {Prompt("Target a creature...", 2)}},
        {28, {Prompt("Target a creature...", 250)}},
        {6, {Do(K::kSendThrottledAction, 28)}},
        {10, {Do(K::kSendThrottledAction, 12)}},
        {11, {Do(K::kSendThrottledAction, 44)}},
        {21, {Do(K::kSendThrottledAction, 45)}},
        {26, {Do(K::kSendAction, 118)}},
        {7, {Do(K::kFreeHands), Open(0)}},
        {20, {Do(K::kFreeHands), Open(0)}},
        {13, {Open(0)}}, {14, {Open(0)}}, {15, {Open(0)}}, {23, {Open(0)}}, {24, {Open(0)}}, {25, {Open(0)}},
        {9, {Say("You don't have any bandages.")}},
    };
    for (const Case& c : cases) EXPECT_EQ(Steps(c.skill, Allowed()), c.steps) << c.skill;
    // With bandages, skill 9 goes from a refusal to a target prompt whose mode is 9.
    SkillUseInputs bandages = Allowed();
    bandages.hasBandages = true;
    EXPECT_EQ(Steps(9, bandages), std::vector<SkillStep>{Prompt("Target a creature...", 9)});
}

TEST(SkillPlan, StationsPresentAndMissing) {
    // The tool counts as equipped in both input sets, so blacksmithing and fishing get past their
    // tool check and the station is the one difference between them.
    SkillUseInputs facing = Allowed();
    facing.facingStation = true;
    facing.toolEquipped = true;
    const SkillUseInputs notFacing = [] { SkillUseInputs in = Allowed(); in.toolEquipped = true; return in; }();
    // Without its station a skill stops before it frees the hands.
    for (int alchemy : {0, 1}) {
        EXPECT_EQ(Steps(alchemy, facing), (std::vector<SkillStep>{Do(K::kFreeHands), Open(0)}));
        EXPECT_EQ(Steps(alchemy, notFacing),
                  std::vector<SkillStep>{Say("You must be facing an alchemy station to practice alchemy.")});
    }
    EXPECT_EQ(Steps(5, facing), (std::vector<SkillStep>{Do(K::kFreeHands), Open(99)}));
    EXPECT_EQ(Steps(5, notFacing), std::vector<SkillStep>{Say("You must be facing a fire to cook.")});
    // With the hammer already in hand no step touches the hands; freeing them first, as cooking
    // does, would put the hammer away.
    EXPECT_EQ(Steps(4, facing), std::vector<SkillStep>{Open(99)});
    EXPECT_EQ(Steps(4, notFacing), std::vector<SkillStep>{Say("You must be facing a forge to blacksmith.")});
    EXPECT_EQ(Steps(8, facing), (std::vector<SkillStep>{Say("You begin fishing..."), Do(K::kSendAction, 13)}));
    EXPECT_EQ(Steps(8, notFacing), std::vector<SkillStep>{Say("You must be standing near water to fish.")});
}

TEST(SkillPlan, ToolsFromThePack) {
    // The tool lies in pack row 7 and is not equipped, so the 7 in each kUsePackRow step below
    // must have come from toolPackRow.
    SkillUseInputs inPack = Allowed();
    inPack.toolInPack = true;
    inPack.toolPackRow = 7;
    // Away from a forge the hammer stays in the pack; at one it is equipped.
    EXPECT_EQ(Steps(4, inPack), std::vector<SkillStep>{Say("You must be facing a forge to blacksmith.")});
    SkillUseInputs atForge = inPack;
    atForge.facingStation = true;
    EXPECT_EQ(Steps(4, atForge), (std::vector<SkillStep>{Say("You remove your blacksmithing hammer from your bag."),
                                                         Do(K::kUsePackRow, 7), Open(99)}));
    // The order matters: message, then equipping, then the prompt or page, so that the tool is in
    // hand by the time the skill goes on.
    EXPECT_EQ(Steps(18, inPack), (std::vector<SkillStep>{Say("You remove your mining axe from your bag."),
                                                         Do(K::kUsePackRow, 7), Prompt("Target a rock...", 18)}));
    EXPECT_EQ(Steps(27, inPack), (std::vector<SkillStep>{Say("You remove your shears from your bag."), Do(K::kUsePackRow, 7), Open(99)}));
    EXPECT_EQ(Steps(29, inPack), (std::vector<SkillStep>{Say("You remove your tinkering tools from your bag."), Do(K::kUsePackRow, 7), Open(99)}));
    EXPECT_EQ(Steps(31, inPack), (std::vector<SkillStep>{Say("You remove your woodworking tools from your bag."), Do(K::kUsePackRow, 7), Open(99)}));
    EXPECT_EQ(Steps(12, inPack), (std::vector<SkillStep>{Say("You arm your axe."), Do(K::kUsePackRow, 7), Prompt("Target a tree...", 12)}));
    // Fishing takes the pole from the pack without equipping it.
    SkillUseInputs pole = inPack;
    // For fishing the station is water, and without it the plan would end in the message about
    // standing near water.
    pole.facingStation = true;
    EXPECT_EQ(Steps(8, pole), (std::vector<SkillStep>{Say("You begin fishing..."), Do(K::kSendAction, 13)}));
}

TEST(SkillPlan, ToolsWornOrMissing) {
    // toolInPack stays unset, so the equipped flag has to be enough by itself, and no removal
    // message or pack row step may appear.
    SkillUseInputs worn = Allowed();
    worn.toolEquipped = true;
    EXPECT_EQ(Steps(18, worn), std::vector<SkillStep>{Prompt("Target a rock...", 18)});
    EXPECT_EQ(Steps(12, worn), std::vector<SkillStep>{Prompt("Target a tree...", 12)});
    EXPECT_EQ(Steps(27, worn), std::vector<SkillStep>{Open(99)});
    const SkillUseInputs none = Allowed();
    // None of these inputs faces a station either, yet skills 4 and 8 complain about the tool. So
    // the tool check comes before the station check, and the station check comes before equipping
    // from the pack.
    const std::pair<int, const char*> missing[] = {
        {4, "You must have a blacksmithing hammer."}, {18, "You must have a mining axe."},
        {27, "You must have a pair of shears."}, {29, "You must have a set of tinkering tools."},
        {31, "You must have a set of woodworking tools."}, {12, "You must have a wood chopping tool."},
        {8, "You must have a fishing pole."},
    };
    for (auto [skill, text] : missing) EXPECT_EQ(Steps(skill, none), std::vector<SkillStep>{Say(text)}) << skill;
}

TEST(SkillPlan, Tracking) {
    SkillUseInputs in = Allowed();
    in.inKnownArea = true;
    EXPECT_EQ(Steps(30, in), (std::vector<SkillStep>{Do(K::kClearTrackingExpiry), Do(K::kStartTracking, 43)}));
    in.inKnownArea = false;
    EXPECT_EQ(Steps(30, in), (std::vector<SkillStep>{Do(K::kClearTrackingExpiry), Say("It is too dark for you to track anything.")}));
    // The area is still unknown at this point, so an empty plan also shows that marks on screen
    // are checked before the darkness message.
    in.trackingMarksShown = true;
    EXPECT_TRUE(Steps(30, in).empty());
}

namespace {
// Starts each test as a Ranger with a prompt already pending and target mode 2, so a test can tell
// whether UseSkill cancelled the prompt or left it alone.
class UseSkillTest : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        GetPlayerState().classId = 4;  // Ranger
        GetPlayerState().row = 500;
        GetPlayerState().col = 600;
        PendPrompt();
    }
    // The prompt and target mode are put back here, so that what SetUp pended does not outlast the
    // test.
    void TearDown() override {
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        WorldStateTest::TearDown();
    }
    // Any kind other than 0 counts as pending for PromptPending. It is separate from SetUp because
    // a use that goes through clears the prompt, and a loop must pend it again.
    static void PendPrompt() {
        GetPendingPrompt().kind = 1;
        GetPendingPrompt().text = "drop";
        SetTargetMode(2);
    }
    static bool PromptPending() { return GetPendingPrompt().kind != 0; }
    bool CraftingOpen() const { return windows_.IsOpen(kSpecificSkillWindow); }
    void CloseCrafting() const { windows_.Close(kSpecificSkillWindow); }

    WindowOpenRecorder windows_;
};
}  // namespace

TEST_F(UseSkillTest, GhostsAndUnknownSkillsLeaveThePromptAlone) {
    UseSkill(40);
    EXPECT_TRUE(PromptPending());
    GetPlayerState().isGhost = true;
    UseSkill(2);
    EXPECT_TRUE(PromptPending());
    // Skill 2 would itself set mode 2, the mode already pended, so this check alone could not tell
    // a refusal from a use; the prompt still pending is what shows the refusal.
    EXPECT_EQ(GetTargetMode(), 2);
    GetPlayerState().isGhost = false;
    GetPlayerState().classId = 3;  // a Fighter may not use Magery/Wizard: no word, nothing
    UseSkill(15);
    EXPECT_TRUE(PromptPending());
    EXPECT_FALSE(CraftingOpen());
}

TEST_F(UseSkillTest, PassiveSkillOnlyCancels) {
    UseSkill(3);  // Archery
    EXPECT_FALSE(PromptPending());
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
}

TEST_F(UseSkillTest, TargetPromptsSetTheTargetMode) {
    const std::pair<int, int> modes[] = {{2, 2}, {28, 250}};
    for (auto [skill, mode] : modes) {
        // Without pending again, the second round would find the prompt already gone and its check
        // would prove nothing.
        PendPrompt();
        UseSkill(skill);
        EXPECT_FALSE(PromptPending());
        EXPECT_EQ(GetTargetMode(), mode) << skill;
    }
}

TEST_F(UseSkillTest, WindowsOpen) {
    UseSkill(999);
    EXPECT_TRUE(CraftingOpen());
    // Both skills open the same window, so it must be closed in between or the next check would
    // pass on the earlier opening.
    CloseCrafting();
    UseSkill(24);  // Special/Ranger
    EXPECT_TRUE(CraftingOpen());
    CloseCrafting();
    UseSkill(5);  // no fire faced
    EXPECT_FALSE(CraftingOpen());
    // Ground item 50 on the player's own cell counts as a fire, as item 8 does in the tests
    // further down.
    GetVisibleCells().groundItem[kPlayerScreenCell] = 50;
    UseSkill(5);
    EXPECT_TRUE(CraftingOpen());
}

TEST_F(UseSkillTest, TrackingSetsTheOriginOnceWhileMarksAreShown) {
    GetPlayerState().knownArea = {0, 2999, 2999, 0};
    // Marks count as shown while their expiry lies in the future; an expiry equal to the current
    // time has already run out, so tracking may start.
    GetTrackingMarks().expiryMs = NowMs();  // not in the future any more
    UseSkill(30);
    // The state holds the view's origin, and the player stands 13 cells further along both axes:
    // 500 + 13 = 513 and 600 + 13 = 613.
    EXPECT_EQ(GetTrackingMarks().originRow, 513);
    EXPECT_EQ(GetTrackingMarks().originCol, 613);
    EXPECT_EQ(GetTrackingMarks().expiryMs, 0u);
    // The server's answer shows the marks for a while: tracking again does nothing.
    GetTrackingMarks().expiryMs = NowMs() + 600000;
    // Moving the player makes a second start visible: it would set the origin row to 713.
    GetPlayerState().row = 700;
    UseSkill(30);
    EXPECT_EQ(GetTrackingMarks().originRow, 513);
    EXPECT_NE(GetTrackingMarks().expiryMs, 0u);
}

TEST_F(UseSkillTest, TrackingOutsideTheKnownArea) {
    // The second value is the highest column of the area. With 612 the player's column 613 is one
    // too far, so no origin is set; with 613 below it lies exactly on the bound and is accepted.
    GetPlayerState().knownArea = {0, 612, 2999, 0};  // column 613 is outside
    UseSkill(30);
    EXPECT_EQ(GetTrackingMarks().originRow, 0);
    GetPlayerState().knownArea = {0, 613, 513, 513};  // bounds are inclusive
    UseSkill(30);
    EXPECT_EQ(GetTrackingMarks().originRow, 513);
}

TEST_F(UseSkillTest, GatheredInputs) {
    StageItemType(1400).category = 22;  // a blacksmithing hammer
    StageItemType(1401).category = 14;  // a fishing pole

    EXPECT_FALSE(GatherSkillUseInputs(4).toolInPack);
    PlayerInventory()[3].itemId = 1400;
    SkillUseInputs in = GatherSkillUseInputs(4);
    EXPECT_TRUE(in.toolInPack);
    EXPECT_FALSE(in.toolEquipped);
    // An equipment slot holds a pack row, not an item: slot 1 points at row 3, and the hammer
    // itself stays in the pack.
    EquipmentSlots()[1] = 3;  // now in the weapon hand
    EXPECT_TRUE(GatherSkillUseInputs(4).toolEquipped);
    EXPECT_FALSE(GatherSkillUseInputs(18).toolEquipped);  // the hammer is no mining axe

    PlayerInventory()[5].itemId = 1401;
    in = GatherSkillUseInputs(8);
    EXPECT_TRUE(in.toolInPack);
    EXPECT_FALSE(in.facingStation);

    // The fire is looked up afresh on each gather, so taking the item away below clears the fact
    // again.
    GetVisibleCells().groundItem[kPlayerScreenCell] = 8;
    EXPECT_TRUE(GatherSkillUseInputs(5).facingStation);
    GetVisibleCells().groundItem[kPlayerScreenCell] = 0;
    EXPECT_FALSE(GatherSkillUseInputs(5).facingStation);

    GetPlayerState().proximity.inBank = true;
    EXPECT_TRUE(GatherSkillUseInputs(1).facingStation);

    GetPlayerState().classId = 3;
    EXPECT_FALSE(GatherSkillUseInputs(30).classAllows);  // Fighters cannot track
    EXPECT_TRUE(GatherSkillUseInputs(999).classAllows);
}

TEST_F(UseSkillTest, LumberjackingPrefersTheHeavyAxeFromThePack) {
    StageItemType(1402).category = 13;  // a plain axe
    StageItemType(1403).category = 29;  // a heavy axe

    // The plain axe comes first in the pack, so a search that stopped at the first usable tool
    // would still answer row 2 once the heavy axe is added at row 6.
    PlayerInventory()[2].itemId = 1402;
    SkillUseInputs in = GatherSkillUseInputs(12);
    EXPECT_TRUE(in.toolInPack);
    EXPECT_EQ(in.toolPackRow, 2);
    PlayerInventory()[6].itemId = 1403;
    in = GatherSkillUseInputs(12);
    EXPECT_EQ(in.toolPackRow, 6);  // later in the pack, but preferred
    EXPECT_FALSE(in.toolEquipped);
    EquipmentSlots()[1] = 2;  // the plain axe in the weapon hand is enough
    EXPECT_TRUE(GatherSkillUseInputs(12).toolEquipped);
}

namespace {
constexpr uint16_t kKatana = 3200;
constexpr uint16_t kHammer = 3201;
// Both rows differ from 0, because a 0 in an equipment slot stands for an empty hand in the
// expectations below.
constexpr int kKatanaRow = 4;
constexpr int kHammerRow = 6;

// A game master (every skill allowed) at view origin (1000, 1000) facing
// the cell at (-1, -1), with a katana in the weapon hand and a hammer in
// the pack; the stations as each case puts them.
class SkillStationTest : public ActionTest {
protected:
    // Runs the station function after the records and tiles are cleared, since a fire, bank flag
    // or forge tile placed earlier would be wiped. The recorders are cleared last, so they hold
    // just what UseSkill causes. The window is closed because all cases share one fixture object.
    void Stage(const std::function<void()>& station) {
        ResetGameStateRecords();
        ClearWorldTiles();
        windows_.Close(kSpecificSkillWindow);
        ItemType& katana = StageItemType(kKatana);
        katana.category = kCategoryWeapon;
        katana.equipKind = kEquipWeaponHand;
        ItemType& hammer = StageItemType(kHammer);
        hammer.category = kCategoryBlacksmithHammer;
        hammer.equipKind = kEquipWeaponHand;
        GetPlayerState().classId = 9;
        GetPlayerState().row = 1000;
        GetPlayerState().col = 1000;
        GetVisibleCells().facing[kPlayerScreenCell] = 0;
        PlayerInventory()[kKatanaRow] = ItemSlot{kKatana, 90, 1};
        PlayerInventory()[kHammerRow] = ItemSlot{kHammer, 90, 2};
        EquipmentSlots()[1] = kKatanaRow;
        station();
        requests_.Clear();
        feedback_.Clear();
    }
    WindowOpenRecorder windows_;
};

void Fire() { GetVisibleCells().groundItem[kPlayerScreenCell] = 8; }
void AlchemyStation() { GetPlayerState().proximity.inBank = true; }  // a bank has every alchemy station
// One row and one column before the player's own cell, which is where facing 0 from Stage looks.
void Forge() { SetWorldTile(1000 + kPlayerCellOffset - 1, 1000 + kPlayerCellOffset - 1, 738); }
}  // namespace

// A skill whose station the player is not facing says so and stops with
// the katana still in hand: no equipment request, no page. At its station
// it frees the hands (or takes the hammer into them) and opens its page.
TEST_F(SkillStationTest, ASkillAwayFromItsStationRefusesBeforeItTouchesTheHands) {
    struct Case {
        const char* what;
        int skill;
        std::function<void()> station;
        std::vector<std::string> said;      // logged, in order
        std::vector<std::string> requests;  // in order
        bool opens;
    };
    const auto none = [] {};
    // In "equip(1,0)" slot 1 is the weapon hand and row 0 empties it; "equip(1,6)" puts the
    // hammer's pack row there, replacing the katana without freeing the hands first.
    const Case cases[] = {
        {"cooking away from a fire", 5, none, {"You must be facing a fire to cook."}, {}, false},
        {"cooking at a fire", 5, Fire, {"You free your hands."}, {"equip(1,0)"}, true},
        {"alchemy (cleric) away from a station", 0, none,
         {"You must be facing an alchemy station to practice alchemy."}, {}, false},
        {"alchemy (druid) away from a station", 1, none,
         {"You must be facing an alchemy station to practice alchemy."}, {}, false},
        {"alchemy (cleric) at a station", 0, AlchemyStation, {"You free your hands."}, {"equip(1,0)"}, true},
        {"alchemy (druid) at a station", 1, AlchemyStation, {"You free your hands."}, {"equip(1,0)"}, true},
        {"blacksmithing away from a forge", 4, none, {"You must be facing a forge to blacksmith."}, {}, false},
        {"blacksmithing at a forge", 4, Forge, {"You remove your blacksmithing hammer from your bag."},
         {"equip(1,6)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage(c.station);
        UseSkill(c.skill);
        EXPECT_EQ(feedback_.LogTexts(), c.said);
        EXPECT_EQ(requests_.Calls(), c.requests);
        // No request means the katana's row 4 is still in the slot; blacksmithing leaves the
        // hammer's row 6, and the other skills leave 0.
        EXPECT_EQ(EquipmentSlots()[1], c.requests.empty() ? kKatanaRow : c.skill == 4 ? kHammerRow : 0);
        EXPECT_EQ(windows_.IsOpen(kSpecificSkillWindow), c.opens);
    }
}
