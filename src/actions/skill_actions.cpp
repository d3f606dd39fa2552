#include "actions/skill_actions.h"

#include "actions/action_feedback.h"
#include "actions/craft_texts.h"
#include "actions/item_lists.h"
#include "actions/item_use.h"
#include "actions/prompts.h"
#include "actions/fighting_moves.h"
#include "actions/spell_casting.h"
#include "actions/stations.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "data/spell_table.h"
#include "net/requests.h"
#include "net/requests_actions.h"
#include "net/requests_items.h"
#include "shell/feedback.h"


namespace {
constexpr int kAlchemy = 0;
constexpr int kAlchemyToo = 1;
constexpr int kBlacksmithing = 4;
constexpr int kCooking = 5;
constexpr int kEnchanting = 7;
constexpr int kClericMagery = 13;
constexpr int kWizardMagery = 15;
constexpr int kPoisoning = 20;
constexpr int kTailoring = 27;
constexpr int kTinkering = 29;
constexpr int kWoodcrafting = 31;
// The hands stay free even when a later check stops the action. A hand that
// names a row without an item holds nothing.
void FreeHandsForWork() {
    if (WornItemId(kWeaponHandSlot) != 0 || WornItemId(kShieldHandSlot) != 0) FreeHands(true);
}

// The tools, stations and free hands of the making skills; false stops.
bool PrepareForSkill(int skill) {
    switch (skill) {
        case kTailoring:
            return HoldTool(kCategoryShears, "You must have a pair of shears.", "You remove your shears from your bag.");
        case kCooking:
            if (!IsFacingFire()) {
                SayToPlayer("You must be facing a fire to cook.");
                return false;
            }
            FreeHandsForWork();
            return true;
        case kAlchemy:
        case kAlchemyToo:
            if (!IsFacingAlchemyStation()) {
                SayToPlayer("You must be facing an alchemy station to practice alchemy.");
                return false;
            }
            FreeHandsForWork();
            return true;
        case kEnchanting:
        case kPoisoning:
            FreeHandsForWork();
            return true;
        case kWoodcrafting:
            return HoldTool(kCategoryWoodworkingTools, "You must have woodworking tools.",
                            "You remove your woodworking tools from your bag.");
        case kTinkering:
            return HoldTool(kCategoryTinkeringTools, "You must have tinkering tools.",
                            "You remove your tinkering tools from your bag.");
        case kBlacksmithing:
            if (!IsFacingForge()) {
                SayToPlayer("You must be facing a forge.");
                return false;
            }
            return HoldTool(kCategoryBlacksmithHammer, "You must have a blacksmithing hammer.",
                            "You remove your blacksmithing hammer from your bag.");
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
    if (spell->kind == SpellKind::kAction) {
        nw_SendAction(static_cast<uint8_t>(spell->value), false);
        return;
    }
    // Shown on screen only; the click that follows completes the cast.
    ShowFeedback("Choose a target...", false, false);
    SetTargetMode(spell->value);
}

void Craft(int32_t itemType) {
    if (!nw_ThrottleRequest()) return;  // it shows its own refusal
    const CraftTexts texts = ChooseCraftTexts(itemType);
    SayToPlayer(texts.begin);
    PendingCraftMessages& pending = GetPendingCraftMessages();
    pending.successText = texts.success;
    pending.failureText = texts.failure;
    nw_SendCraft(itemType);
}
}  // namespace

void BeginSkillAction(int32_t itemType, bool checkReagents) {
    if (!HasItemRecord(itemType)) return;
    const ItemType& type = GetItemType(itemType);
    if (!PrepareForSkill(type.skill)) return;
    if (type.category == kCategorySpecialAbility) {
        if (SelectSpecialAttack(itemType)) nw_SendSpecialAttack(GetSelectedSpecialAttack());
        return;
    }
    if (type.skill >= kClericMagery && type.skill <= kWizardMagery) {
        CastSpell(itemType, checkReagents);
        return;
    }
    Craft(itemType);
}
