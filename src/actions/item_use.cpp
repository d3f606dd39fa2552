#include "actions/item_use.h"

#include "actions/item_lists.h"
#include "shell/feedback.h"
#include "state/game_state.h"

void FreeHands(bool say) {
    auto& equipment = EquipmentSlots();
    const int weaponRow = equipment[kWeaponHandSlot];
    const int shieldRow = equipment[kShieldHandSlot];
    if (weaponRow == 0 && shieldRow == 0) return;
    if (say) ShowFeedback("You free your hands.", false, true);
    // A two-handed weapon sits in both hands under one row: taking the row off
    // clears every slot that holds it, with one request per cleared slot.
    if (weaponRow != 0) UnequipRow(weaponRow);
    if (shieldRow != 0 && equipment[kShieldHandSlot] != 0) UnequipRow(shieldRow);
}

// Using an item belongs to the item-use rules of a later change; until then a
// double-click does nothing.
void UseInventoryItem(int) {}
