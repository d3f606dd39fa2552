/*
 * Decides from the worn equipment, the player's class and skill level, and the pack whether a
 * spell may be cast. CheckSpellCast takes the two armour answers as parameters instead of working
 * them out; IsWearingArmour gives such answers from the worn slots. The tests run in a fixed order
 * and the first refusal returns at once, so a failed attempt passes a single message to
 * RefuseWith.
 */
#include "actions/spell_casting.h"

#include "actions/action_feedback.h"
#include "actions/skill_checks.h"
#include "data/class_skills.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "data/skills.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"

namespace {
constexpr int kPokingStick = 216;
constexpr int kRoyalSceptre = 233;
constexpr int kClericClass = 1;
constexpr int kFirstArmourSlot = 1;
constexpr int kLastArmourSlot = 12;

// The poking stick and the royal sceptre leave the hands free for magic; so
// do empty hands.
bool HandsFree() {
    // With item 216 or 233 in the weapon hand the shield hand is not looked at. With the weapon
    // hand empty (id 0), a shield alone makes the answer false.
    const int weapon = WornItemId(kWeaponHandSlot);
    if (weapon == kPokingStick || weapon == kRoyalSceptre) return true;
    return weapon == 0 && WornItemId(kShieldHandSlot) == 0;
}
}  // namespace

bool IsWearingArmour(bool metalOnly) {
    for (int e = kFirstArmourSlot; e <= kLastArmourSlot; ++e) {
        const uint16_t category = GetItemType(WornItemId(e)).category;
        if (category == kCategoryArmour) return true;
        if (!metalOnly && category == kCategoryLeatherArmour) return true;
    }
    return false;
}

bool CheckSpellCast(int32_t spellId, uint8_t requiredClass, bool checkReagents, bool wearingArmour,
                    bool wearingMetalArmour) {
    // A granting ring skips every later test, the reagents included.
    if (IsSpellGrantedByWornRing(spellId)) return true;
    const int classId = GetPlayerState().classId;
    if (!HasRequiredClass(requiredClass)) return RefuseWith("You do not have the required class to cast this spell.");
    if (!HandsFree()) {
        const bool silverInHand = GetItemType(WornItemId(kWeaponHandSlot)).silver != 0;
        // The exception reads the weapon hand alone, so a Cleric with a silver weapon passes even
        // with a shield.
        if (!(classId == kClericClass && silverInHand)) return RefuseWith("Your hands must be free to use magic.");
    }
    const ItemType& spell = GetItemType(spellId);
    if (classId <= kHighestPlayerClass) {
        // Any armour blocks a Wizard's magic; only metal blocks a Cleric's or a Druid's.
        const bool metalBlocks = spell.skill == kClericMagerySkill || spell.skill == kDruidMagerySkill;
        const bool blocked = (spell.skill == kWizardMagerySkill && wearingArmour) || (metalBlocks && wearingMetalArmour);
        if (blocked) return RefuseWith("Your armor is interfering with the magic energy.");
    }
    // A level equal to the minimum is enough.
    if (SkillLevel(spell.skill) < spell.minLevel) return RefuseWith("You lack the required level to cast this spell.");
    if (checkReagents && !HasIngredients(spellId)) {
        return RefuseWith("You don't have the required reagents to cast this spell.");
    }
    return true;
}
