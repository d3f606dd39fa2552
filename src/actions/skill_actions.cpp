/*
 * Sends one item type down one of three paths: special attack, spell or craft. BeginSkillAction
 * first has PrepareForSkill settle the tool, station and hands, then picks the path by category
 * and skill. A spell either sends its action at once or leaves a target mode waiting for a click.
 * A craft leaves its two result texts in the pending record for the server's answer.
 */
#include "actions/skill_actions.h"

#include "actions/action_feedback.h"
#include "actions/craft_texts.h"
#include "actions/fighting_moves.h"
#include "actions/item_use.h"
#include "actions/spell_casting.h"
#include "actions/stations.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "data/skills.h"
#include "data/spell_table.h"
#include "net/requests.h"
#include "net/requests_actions.h"
#include "net/requests_items.h"
#include "shell/base/feedback.h"
#include "state/item_list_rules.h"
#include "state/pending_craft_messages.h"
#include "state/pending_prompt.h"


namespace {
// The hands stay free even when a later check stops the action. A hand that
// names a row without an item holds nothing.
void FreeHandsForWork() {
    if (WornItemId(kWeaponHandSlot) != 0 || WornItemId(kShieldHandSlot) != 0) FreeHands(true);
}

// The tools, stations and free hands of the making skills; false stops.
bool PrepareForSkill(int skill) {
    switch (skill) {
        case kTailoringSkill:
            return HoldTool(kCategoryShears, "You must have a pair of shears.", "You remove your shears from your bag.");
        case kCookingSkill:
            if (!IsFacingFire()) {
                SayToPlayer("You must be facing a fire to cook.");
                return false;
            }
            // The fire is checked first, so a refused cook keeps what is in hand.
            FreeHandsForWork();
            return true;
        case kAlchemyClericSkill:
        case kAlchemyDruidSkill:
            if (!IsFacingAlchemyStation()) {
                SayToPlayer("You must be facing an alchemy station to practice alchemy.");
                return false;
            }
            FreeHandsForWork();
            return true;
        case kEnchantingSkill:
        case kPoisoningSkill:
            FreeHandsForWork();
            return true;
        case kWoodcraftingSkill:
            return HoldTool(kCategoryWoodworkingTools, "You must have woodworking tools.",
                            "You remove your woodworking tools from your bag.");
        case kTinkeringSkill:
            return HoldTool(kCategoryTinkeringTools, "You must have tinkering tools.",
                            "You remove your tinkering tools from your bag.");
        case kBlacksmithingSkill:
            // The forge comes before the hammer, so a player standing elsewhere is refused with
            // bag and hands untouched.
            if (!IsFacingForge()) {
                SayToPlayer("You must be facing a forge.");
                return false;
            }
            return HoldTool(kCategoryBlacksmithHammer, "You must have a blacksmithing hammer.",
                            "You remove your blacksmithing hammer from your bag.");
        // The magery skills end here: they need no tool or station, and CastSpell makes their own
        // checks.
        default:
            return true;
    }
}

void CastSpell(int32_t spellId, bool checkReagents) {
    const SpellRow* spell = FindSpell(spellId);
    if (spell == nullptr) return;
    const bool armour = IsWearingArmour(false);
    const bool metal = IsWearingArmour(true);
    if (!CheckSpellCast(spellId, spell->classId, checkReagents, armour, metal)) return;
    // The table's value has two meanings: for kAction it is the action number to send, cut to
    // eight bits, and for any other kind it is the target mode set below.
    if (spell->kind == SpellKind::kAction) {
        nw_SendAction(static_cast<uint8_t>(spell->value), false);
        return;
    }
    // Shown on screen only; the click that follows completes the cast.
    ShowFeedback("Choose a target...", false, false);
    SetTargetMode(spell->value);
}

// The craft begins, and its answer's texts wait, only once its request went
// out; the server answers in a later frame.
void Craft(int32_t itemType) {
    if (!nw_ThrottleRequest()) return;  // it shows its own refusal
    // A craft that could not be sent stops here, so the texts of an earlier craft stay in place
    // for its answer.
    if (!nw_SendCraft(itemType)) return;
    const CraftTexts texts = ChooseCraftTexts(itemType);
    SayToPlayer(texts.begin);
    PendingCraftMessages& pending = GetPendingCraftMessages();
    pending.successText = texts.success;
    pending.failureText = texts.failure;
}
}  // namespace

void BeginSkillAction(int32_t itemType, bool checkReagents) {
    // GetItemType is reached only for ids that have a record.
    if (!HasItemRecord(itemType)) return;
    const ItemType& type = GetItemType(itemType);
    if (!PrepareForSkill(type.skill)) return;
    if (type.category == kCategorySpecialAbility) {
        // The request carries the selection as stored, not itemType, and a refused selection sends
        // nothing.
        if (SelectSpecialAttack(itemType)) nw_SendSpecialAttack(GetSelectedSpecialAttack());
        return;
    }
    // This relies on the order of the skill ids: one placed between cleric and wizard magery would
    // be cast as a spell instead of crafted.
    if (type.skill >= kClericMagerySkill && type.skill <= kWizardMagerySkill) {
        CastSpell(itemType, checkReagents);
        return;
    }
    Craft(itemType);
}
