/*
 * Turns the use of a skill into steps in three stages. GatherSkillUseInputs reads the game state
 * into a plain record, PlanSkillUse chooses the steps from that record alone, and RunSkillUsePlan
 * carries them out in order. Messages, equipment changes and requests to the server happen in the
 * last stage. The steps are not planned again while they run, so a pack row or position in them is
 * the one seen when the inputs were gathered.
 */
#include "actions/use_skill.h"

#include <cstring>

#include "actions/item_use.h"
#include "actions/prompts.h"
#include "actions/skill_checks.h"
#include "actions/stations.h"
#include "data/item_enums.h"
#include "data/skills.h"
#include "net/requests.h"
#include "net/requests_actions.h"
#include "shell/base/clock.h"
#include "shell/base/feedback.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/tracking_marks.h"
#include "state/window_families.h"

namespace {
// The crafting window is reached through the window family table.
void ShowSkillPage(int skillId, int category) {
    // A window family without a showPage function is passed over, and the step then does nothing.
    if (void (*showPage)(int, int) = GetWindowFamily(kSpecificSkillWindow).showPage) showPage(skillId, category);
}

constexpr int kCategoryPlain = 0;
constexpr int kCategoryCrafting = 99;
constexpr int kBandageItem = 259;

// A tool a crafting skill needs, with what is said when it is taken from the
// pack and when there is none.
struct ToolRule {
    int skillId;
    int category;
    const char* fromPack;
    const char* missing;
};
// PlanBySkill dereferences the rule of each of these five skills without a null check, so a row
// must not be removed while its case remains. Fishing and lumberjacking have no row;
// GatherSkillUseInputs fills in their tool fields itself.
const ToolRule kToolRules[] = {
    {kBlacksmithingSkill, kCategoryBlacksmithHammer, "You remove your blacksmithing hammer from your bag.", "You must have a blacksmithing hammer."},
    {kMiningSkill, kCategoryMiningAxe, "You remove your mining axe from your bag.", "You must have a mining axe."},
    {kTailoringSkill, kCategoryShears, "You remove your shears from your bag.", "You must have a pair of shears."},
    {kTinkeringSkill, kCategoryTinkeringTools, "You remove your tinkering tools from your bag.", "You must have a set of tinkering tools."},
    {kWoodcraftingSkill, kCategoryWoodworkingTools, "You remove your woodworking tools from your bag.", "You must have a set of woodworking tools."},
};

// Null means the skill has no row here, not that it needs no tool.
const ToolRule* FindToolRule(int skillId) {
    for (const ToolRule& rule : kToolRules)
        if (rule.skillId == skillId) return &rule;
    return nullptr;
}

// The step keeps the pointer and does not copy the text, so the text must outlive the plan. The
// callers pass string literals.
SkillStep Say(const char* text) { return {SkillStepKind::kSay, text, 0}; }
SkillStep Prompt(const char* text, int32_t mode) { return {SkillStepKind::kPrompt, text, mode}; }
SkillStep Open(int32_t category) { return {SkillStepKind::kOpenWindow, "", category}; }
// The text is empty rather than null because operator== hands it to strcmp.
SkillStep Step(SkillStepKind kind, int32_t value = 0) { return {kind, "", value}; }

// The tool step: passes silently with the tool worn, equips it from the pack
// with a word, or stops the skill.
bool PlanTool(const ToolRule& rule, const SkillUseInputs& in, std::vector<SkillStep>& steps) {
    if (in.toolEquipped) return true;
    if (in.toolInPack) {
        steps.push_back(Say(rule.fromPack));
        steps.push_back(Step(SkillStepKind::kUsePackRow, in.toolPackRow));
        return true;
    }
    steps.push_back(Say(rule.missing));
    return false;
}

// Appends the steps of one skill and changes nothing else. A case that adds just a message has
// stopped the skill; no error is returned. For example, mining with the axe in pack row 5 gives
// the message, kUsePackRow 5, and the prompt with mode 18.
void PlanBySkill(int skillId, const SkillUseInputs& in, std::vector<SkillStep>& steps) {
    switch (skillId) {
        // A skill that needs a station looks for it before it touches the
        // hands: one that does not start leaves the player armed.
        case kAlchemyClericSkill:
        case kAlchemyDruidSkill:
            if (!in.facingStation) {
                steps.push_back(Say("You must be facing an alchemy station to practice alchemy."));
                return;
            }
            steps.push_back(Step(SkillStepKind::kFreeHands));
            steps.push_back(Open(kCategoryPlain));
            return;
        case kEnchantingSkill:
        case kPoisoningSkill:
            // The hands are freed before the window opens, since the steps run in the order they
            // are added.
            steps.push_back(Step(SkillStepKind::kFreeHands));
            steps.push_back(Open(kCategoryPlain));
            return;
        case kClericMagerySkill: case kDruidMagerySkill: case kWizardMagerySkill:
        case kFighterSpecialSkill: case kRangerSpecialSkill: case kRogueSpecialSkill:
            steps.push_back(Open(kCategoryPlain));
            return;
        case kAnatomySkill:
            // The number becomes the target mode, and CompleteTargetMode later acts on the click
            // by it.
            steps.push_back(Prompt("Target a creature...", 2));
            return;
        case kBlacksmithingSkill: {
            // The hammer goes into the hand only once the forge is there.
            const ToolRule& hammer = *FindToolRule(kBlacksmithingSkill);
            // A missing hammer is reported before a missing forge, and neither refusal touches the
            // equipment.
            if (!in.toolEquipped && !in.toolInPack) {
                steps.push_back(Say(hammer.missing));
                return;
            }
            if (!in.facingStation) {
                steps.push_back(Say("You must be facing a forge to blacksmith."));
                return;
            }
            // The result can be ignored: the hammer is worn or in the pack at this point, so
            // PlanTool cannot return false.
            PlanTool(hammer, in, steps);
            steps.push_back(Open(kCategoryCrafting));
            return;
        }
        case kCookingSkill:
            if (!in.facingStation) {
                steps.push_back(Say("You must be facing a fire to cook."));
                return;
            }
            steps.push_back(Step(SkillStepKind::kFreeHands));
            steps.push_back(Open(kCategoryCrafting));
            return;
        case kDetectingHiddenSkill:
            steps.push_back(Step(SkillStepKind::kSendThrottledAction, 28));
            return;
        case kFishingSkill:
            // A pole in the pack is enough. Unlike the other tools it gets no equip step, so
            // toolPackRow is not needed for fishing.
            if (!in.toolEquipped && !in.toolInPack) {
                steps.push_back(Say("You must have a fishing pole."));
                return;
            }
            if (in.facingStation) {
                steps.push_back(Say("You begin fishing..."));
                steps.push_back(Step(SkillStepKind::kSendAction, 13));
            } else {
                steps.push_back(Say("You must be standing near water to fish."));
            }
            return;
        case kHealingSkill:
            if (in.hasBandages) steps.push_back(Prompt("Target a creature...", 9));
            else steps.push_back(Say("You don't have any bandages."));
            return;
        case kHidingSkill:
            steps.push_back(Step(SkillStepKind::kSendThrottledAction, 12));
            return;
        case kLockpickingSkill:
            steps.push_back(Step(SkillStepKind::kSendThrottledAction, 44));
            return;
        case kLumberjackingSkill:
            if (!in.toolEquipped) {
                if (!in.toolInPack) {
                    steps.push_back(Say("You must have a wood chopping tool."));
                    return;
                }
                steps.push_back(Say("You arm your axe."));
                // The axe is used from the pack before the prompt is shown, so it is dealt with
                // before the player picks a tree.
                steps.push_back(Step(SkillStepKind::kUsePackRow, in.toolPackRow));
            }
            // Mode 12 makes the click a chopping request, which checks the tile and the distance
            // itself.
            steps.push_back(Prompt("Target a tree...", 12));
            return;
        case kMiningSkill:
            // Without an axe the plan ends with PlanTool's message and no target mode is set.
            if (!PlanTool(*FindToolRule(kMiningSkill), in, steps)) return;
            steps.push_back(Prompt("Target a rock...", 18));
            return;
        case kRemovingTrapsSkill:
            steps.push_back(Step(SkillStepKind::kSendThrottledAction, 45));
            return;
        case kStealthSkill:
            steps.push_back(Step(SkillStepKind::kSendAction, 118));
            return;
        case kTailoringSkill:
        case kTinkeringSkill:
        case kWoodcraftingSkill:
            if (!PlanTool(*FindToolRule(skillId), in, steps)) return;
            steps.push_back(Open(kCategoryCrafting));
            return;
        case kTamingSkill:
            steps.push_back(Prompt("Target a creature...", 250));
            return;
        case kTrackingSkill:
            // While marks are still shown, using the skill again adds no step, but the pending
            // prompt is cancelled all the same.
            if (in.trackingMarksShown) return;
            // The expiry is cleared before the area is checked, so it is reset even when the
            // answer is that it is too dark.
            steps.push_back(Step(SkillStepKind::kClearTrackingExpiry));
            if (in.inKnownArea) steps.push_back(Step(SkillStepKind::kStartTracking, kTrackingAction));
            else steps.push_back(Say("It is too dark for you to track anything."));
            return;
        case kMiscellaneousSkillId:
            steps.push_back(Open(kCategoryCrafting));
            return;
        // The plan has no steps, yet PlanSkillUse has already set cancelsPrompt, so using a
        // passive skill still cancels a pending prompt.
        default:  // the passive skills: nothing further
            return;
    }
}

// Takes map cells, not the view origin. The bounds are inclusive on all four sides.
bool PlayerInKnownArea(int row, int col) {
    const KnownAreaBounds& area = GetPlayerState().knownArea;
    return area.minRow <= row && row <= area.maxRow && area.minCol <= col && col <= area.maxCol;
}
}  // namespace

// Texts are compared by content, as equal literals need not share an address.
bool operator==(const SkillStep& a, const SkillStep& b) {
    return a.kind == b.kind && a.value == b.value && std::strcmp(a.text, b.text) == 0;
}

// Reads state and changes none. Beyond the ghost and class answers, a skill gets the fields that
// its plan or its run uses.
SkillUseInputs GatherSkillUseInputs(int skillId) {
    SkillUseInputs in;
    const PlayerState& player = GetPlayerState();
    in.isGhost = player.isGhost;
    // The miscellaneous id is not put to CanUseSkill; the first half of the condition settles it.
    in.classAllows = skillId == kMiscellaneousSkillId || CanUseSkill(skillId);
    if (const ToolRule* rule = FindToolRule(skillId)) {
        in.toolEquipped = IsCategoryEquipped(rule->category);
        in.toolPackRow = FindCategoryRow(rule->category);
        // A negative row means that no such tool was found; row numbers are never tested for
        // truth.
        in.toolInPack = in.toolPackRow >= 0;
    }
    switch (skillId) {
        case kAlchemyClericSkill: case kAlchemyDruidSkill: in.facingStation = IsFacingAlchemyStation(); break;
        case kBlacksmithingSkill: in.facingStation = IsFacingForge(); break;
        case kCookingSkill: in.facingStation = IsFacingFire(); break;
        case kFishingSkill:
            in.toolEquipped = IsCategoryEquipped(kCategoryFishingPole);
            in.toolInPack = HasCategory(kCategoryFishingPole);
            in.facingStation = IsFacingWater();
            break;
        case kHealingSkill: in.hasBandages = HasItem(kBandageItem); break;
        case kLumberjackingSkill: {
            // Either kind of axe in use counts, so no equip step is planned then.
            in.toolEquipped = IsCategoryEquipped(kCategoryChoppingWeapon) || IsCategoryEquipped(kCategoryHandAxe);
            // A hand axe in the pack is preferred over a chopping weapon.
            const int handAxe = FindCategoryRow(kCategoryHandAxe);
            // With a hand axe in row 9 and a chopping weapon in row 4, the result is 9.
            in.toolPackRow = handAxe >= 0 ? handAxe : FindCategoryRow(kCategoryChoppingWeapon);
            in.toolInPack = in.toolPackRow >= 0;
            break;
        }
        case kTrackingSkill: {
            // An expiry equal to the present time counts as over, and so does the 0 written by
            // kClearTrackingExpiry.
            in.trackingMarksShown = GetTrackingMarks().expiryMs > NowMs();
            const int row = player.row + kPlayerCellOffset;
            const int col = player.col + kPlayerCellOffset;
            in.playerRow = static_cast<uint16_t>(row);
            in.playerCol = static_cast<uint16_t>(col);
            // The test uses the full integers, not the values narrowed to 16 bits above.
            in.inKnownArea = PlayerInKnownArea(row, col);
            break;
        }
        default: break;
    }
    return in;
}

// Each early return leaves cancelsPrompt unset, and RunSkillUsePlan does nothing without that
// flag: a ghost, an unknown skill id or a class that may not use the skill keeps its pending
// prompt. The miscellaneous id skips the range and class checks but not the ghost check.
SkillUsePlan PlanSkillUse(int skillId, const SkillUseInputs& in) {
    SkillUsePlan plan;
    if (in.isGhost) return plan;
    if (skillId != kMiscellaneousSkillId) {
        if (skillId < 0 || skillId >= kSkillIdCount) return plan;
        if (!in.classAllows) return plan;  // refused without a word
    }
    plan.cancelsPrompt = true;
    PlanBySkill(skillId, in, plan.steps);
    return plan;
}

// Needs the same inputs the plan was made from, because the tracking step takes the player's
// position from them and not from the plan.
void RunSkillUsePlan(int skillId, const SkillUsePlan& plan, const SkillUseInputs& in) {
    if (!plan.cancelsPrompt) return;
    // The old prompt must go before the steps run, so that the cancelling cannot hit a target mode
    // set by a kPrompt step below.
    CancelPrompt();
    for (const SkillStep& step : plan.steps) {
        switch (step.kind) {
            case SkillStepKind::kSay: ShowFeedback(step.text, false, true); break;
            case SkillStepKind::kPrompt:
                ShowFeedback(step.text, false, false);
                SetTargetMode(step.value);
                break;
            case SkillStepKind::kOpenWindow: ShowSkillPage(skillId, step.value); break;
            case SkillStepKind::kFreeHands: FreeHands(true); break;
            case SkillStepKind::kUsePackRow: UseInventoryItem(step.value); break;
            case SkillStepKind::kSendAction: nw_SendAction(static_cast<uint8_t>(step.value), true); break;
            case SkillStepKind::kSendThrottledAction:
                // When the throttle refuses, the step is dropped, not queued, and the loop goes on
                // with the next one.
                if (nw_ThrottleAction()) nw_SendAction(static_cast<uint8_t>(step.value), true);
                break;
            case SkillStepKind::kClearTrackingExpiry: GetTrackingMarks().expiryMs = 0; break;
            case SkillStepKind::kStartTracking:
                // The origin is stored before the request goes out, so it is in place whenever the
                // answer arrives.
                GetTrackingMarks().originRow = in.playerRow;
                GetTrackingMarks().originCol = in.playerCol;
                nw_SendAction(static_cast<uint8_t>(step.value), true);
                break;
        }
    }
}

// One snapshot serves both planning and running, so the pack rows in the steps and the tracking
// origin come from the same moment.
void UseSkill(int skillId) {
    const SkillUseInputs inputs = GatherSkillUseInputs(skillId);
    RunSkillUsePlan(skillId, PlanSkillUse(skillId, inputs), inputs);
}
