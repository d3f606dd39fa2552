/*
 * Tries the grounds for using a skill in turn, from class id and game-master mark to the class
 * table, and looks at the worn rings last.
 */
#include "data/skill_checks.h"

#include <cstddef>

#include "actions/item_lists.h"
#include "data/class_skills.h"
#include "data/item_type.h"
#include "state/game_state.h"

namespace {
constexpr int kRingSlots[] = {8, 9};

bool WornRingGrantsSkill(int skillId) {
    for (int slot : kRingSlots) {
        const uint32_t spell = EquippedItemField(slot);
        // An empty field is skipped before the lookup, so item type 0 cannot grant a skill.
        if (spell != 0 && GetItemType(static_cast<int>(spell)).skill == skillId) return true;
    }
    return false;
}
}  // namespace

bool CanUseSkill(int skillId) {
    if (skillId < 0 || skillId >= kSkillIdCount) return false;
    const PlayerState& player = GetPlayerState();
    if (player.classId > kHighestPlayerClass) return true;
    if (GetVisibleCells().gameMaster[static_cast<std::size_t>(kPlayerScreenCell)]) return true;
    if (GetClassSkillValue(player.classId, skillId) > 0) return true;
    return WornRingGrantsSkill(skillId);
}
