#include "net/handlers/skills_and_equipment.h"

#include <algorithm>
#include <cstddef>

#include "data/item_predicates.h"
#include "data/skills.h"
#include "shell/base/feedback.h"
#include "shell/base/text_case.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/move_delay_bonus.h"
#include "state/pending_prompt.h"
#include "state/swift_strides_counter.h"

void nw_HandleSkillLevels(NetworkMessage& message) {
    // Levels past the last skill are taken off unread.
    const std::vector<uint8_t> levels = message.PopByteArray(kSkillIdCount);
    ClearSkillLevels();
    std::copy(levels.begin(), levels.end(), SkillLevels().begin());
}

void nw_HandleSkillRaised(NetworkMessage& message) {
    message.PopU8();  // not used
    const uint8_t skillId = message.PopU8();
    ShowFeedback("Your " + ToLower(SkillName(skillId)) + " skill level has increased.", true, true);
}

void nw_HandleEquipmentSlots(NetworkMessage& message) {
    // Rows past the last slot are taken off unread.
    const std::vector<uint16_t> rows = message.PopU16Array(kEquipmentSlotCount);
    ClearEquipmentSlots();
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        // A slot names a pack row 1 to 38; anything beyond the pack is no row,
        // so that nothing later reads past the pack through it.
        EquipmentSlots()[slot] = rows[slot] <= kLastItemRow ? rows[slot] : 0;
    }
}

void nw_HandleRepairResult(NetworkMessage& message) {
    const uint16_t condition = message.PopU16();
    const uint8_t row = message.PopU8();
    // Row 0 holds the gold, not an item.
    if (row < kFirstItemRow || row > kLastItemRow) return;
    ItemSlot& slot = PlayerInventory()[row];
    if (!IsArmorItem(slot.itemId, false) && !IsWeaponItem(slot.itemId)) return;
    slot.count = condition;  // an item that does not stack keeps its condition here
    ShowFeedback("You repair the item...", false, true);
}

void nw_HandleMoveDelayBonus(NetworkMessage& message) { SetMoveDelayBonus(message.PopU32()); }

void nw_HandleSpecialAttackCleared(NetworkMessage&) { SetSelectedSpecialAttack(0); }

void nw_HandleSwiftStridesCounter(NetworkMessage& message) { SetSwiftStridesCounter(message.PopU8()); }
