/*
 * Answers permission questions from the player state, the class table and the worn rings, and
 * changes nothing. Staff classes and game masters pass before the class table is read, and the
 * rings are the last resort. CanMakeItem does not look at ingredients, so a caller that needs both
 * answers must also ask HasIngredients.
 */
#include "actions/skill_checks.h"

#include <cstddef>

#include "data/class_skills.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"

namespace {
constexpr int kRingSlots[] = {kFirstRingSlot, kSecondRingSlot};

bool WornRingGrantsSkill(int skillId) {
    for (int slot : kRingSlots) {
        // The field holds a spell id, and that spell's item record names the skill; 0 means no
        // spell.
        const uint32_t spell = EquippedItemField(slot);
        if (spell != 0 && GetItemType(static_cast<int>(spell)).skill == skillId) return true;
    }
    return false;
}
}  // namespace

bool IsPlayerGameMaster() { return GetVisibleCells().gameMaster[static_cast<std::size_t>(kPlayerScreenCell)]; }

bool HasRequiredClass(int requiredClass) {
    const int classId = GetPlayerState().classId;
    return classId == requiredClass || classId > kHighestPlayerClass || IsPlayerGameMaster();
}

bool CanUseSkill(int skillId) {
    if (skillId < 0 || skillId >= kSkillIdCount) return false;
    const PlayerState& player = GetPlayerState();
    if (player.classId > kHighestPlayerClass) return true;
    if (IsPlayerGameMaster()) return true;
    if (GetClassSkillValue(player.classId, skillId) > 0) return true;
    return WornRingGrantsSkill(skillId);
}

bool IsSpellGrantedByWornRing(int32_t spellId) {
    // A slot that grants nothing reads 0, so a spell id of 0 would otherwise match it.
    if (spellId <= 0) return false;
    const auto asId = static_cast<uint32_t>(spellId);
    for (int slot : kRingSlots)
        if (EquippedItemField(slot) == asId) return true;
    return false;
}

bool CanMakeItem(int32_t itemId, int skill, int32_t level) {
    if (!HasItemRecord(itemId)) return false;
    const ItemType& type = GetItemType(itemId);
    if (type.skill == kNoSkill || type.skill != skill) return false;
    // The level is tested before the exemptions, so staff and game masters need it too.
    if (type.minLevel > level) return false;
    const int classId = GetPlayerState().classId;
    // Class 0 passes here, while CanUseSkill looks it up in the table.
    if (classId == 0 || classId > kHighestPlayerClass) return true;
    if (IsPlayerGameMaster()) return true;
    if (GetClassSkillValue(classId, skill) != 0) return true;
    // A worn ring may grant the spell to a class that cannot otherwise cast it.
    return IsSpellGrantedByWornRing(itemId);
}

bool HasIngredients(int32_t itemId) {
    if (!HasItemRecord(itemId)) return false;
    const ItemType& type = GetItemType(itemId);
    for (std::size_t i = 0; i < type.ingredientCount.size(); ++i) {
        const int32_t needed = type.ingredientCount[i];
        // An item that needs nothing passes; one that needs 3 fails with 2 in the pack.
        if (needed > 0 && CountItem(type.ingredientType[i]) < needed) return false;
    }
    return true;
}
