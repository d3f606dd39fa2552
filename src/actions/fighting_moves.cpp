/*
 * Switches the selected special attack on or off. A new attack has to pass its level, then its
 * class, then its requirements in row order. The selection is written only after the last check,
 * so a refusal leaves the old one standing.
 */
#include "actions/fighting_moves.h"

#include "actions/action_feedback.h"
#include "actions/skill_checks.h"
#include "data/fighting_move_table.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "shell/base/feedback.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"

namespace {
constexpr int kExplosiveDust = 590;
constexpr int32_t kNeedsTargetNotice = 37;
constexpr int32_t kNeedsDaggerNotice = 39;
constexpr int32_t kNeedsWeaponNotice = 40;
constexpr int32_t kNeedsBowNotice = 42;
constexpr int32_t kNeedsShieldNotice = 43;
constexpr int32_t kNeedsMeleeNotice = 45;
constexpr int32_t kNeedsBowOrPoleNotice = 46;

// Gives false so that a check can join it with ||: the notice is shown only when the test before
// it fails.
bool RefuseWithNotice(int32_t notice) {
    ShowClientNotice(notice);
    return false;
}

bool Wields(int weaponClass) { return IsWeaponClassEquipped(weaponClass); }

// True when the requirement holds; else its message is shown.
bool Meets(SpecialRequirement requirement) {
    using R = SpecialRequirement;
    switch (requirement) {
        case R::kNone: return true;
        case R::kTarget:
            return GetPlayerState().targetCell != kNoTargetCell || RefuseWithNotice(kNeedsTargetNotice);
        case R::kDagger: return Wields(kWeaponClassDagger) || RefuseWithNotice(kNeedsDaggerNotice);
        case R::kBow: return Wields(kWeaponClassBow) || RefuseWithNotice(kNeedsBowNotice);
        // Either weapon class will do; the notice comes only when both tests fail.
        case R::kBowOrPole:
            return Wields(kWeaponClassBow) || Wields(kWeaponClassPole) || RefuseWithNotice(kNeedsBowOrPoleNotice);
        case R::kPole: return Wields(kWeaponClassPole) || RefuseWith("You must have a pole weapon equipped.");
        case R::kMelee:
            return Wields(kWeaponClassBlunt) || Wields(kWeaponClassPole) || Wields(kWeaponClassSword) ||
                   RefuseWithNotice(kNeedsMeleeNotice);
        case R::kWeaponHand:
            // Anything held counts, a tool as well as a weapon.
            return WornItemId(kWeaponHandSlot) != 0 || RefuseWithNotice(kNeedsWeaponNotice);
        case R::kShield: return IsCategoryEquipped(kCategoryArmour) || RefuseWithNotice(kNeedsShieldNotice);
        case R::kExplosiveDust: return HasItem(kExplosiveDust) || RefuseWith("You must have explosive dust.");
    }
    // Reached only with a value outside the listed cases, which counts as not met and shows
    // nothing.
    return false;
}
}  // namespace

bool RequireSpecialClass(int32_t requiredClass) {
    if (HasRequiredClass(requiredClass)) return true;
    return RefuseWith("You do not have the required class to use this special attack.");
}

bool SelectSpecialAttack(int32_t attackId) {
    // Tested before the checks, so an attack can be dropped even after its weapon, target or dust
    // is gone. 0 stands for no selection.
    if (attackId == GetSelectedSpecialAttack()) {
        SetSelectedSpecialAttack(0);
        return true;
    }
    // Attack ids are looked up as item types: the record gives the skill and the lowest level it
    // needs.
    const ItemType& type = GetItemType(attackId);
    if (SkillLevel(type.skill) < type.minLevel) {
        return RefuseWith("You lack the required level to cast this special attack.");
    }
    // An attack with no row needs the level alone. With a row, the first unmet requirement ends
    // the check, so later ones show no message.
    if (const SpecialAttackRow* row = FindSpecialAttack(attackId)) {
        if (!RequireSpecialClass(row->classId)) return false;
        for (SpecialRequirement requirement : row->requirements)
            if (!Meets(requirement)) return false;
    }
    SetSelectedSpecialAttack(attackId);
    return true;
}
