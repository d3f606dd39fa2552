#include "actions/item_use.h"

#include <array>

#include "actions/item_lists.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "net/requests.h"
#include "net/requests_actions.h"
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

namespace {
struct PotionAction {
    uint16_t itemId;
    uint8_t action;
};
constexpr auto kPotionActions = std::to_array<PotionAction>({
    {282, 19},  {283, 20},  {342, 34},  {343, 35},  {344, 36},  {345, 37},  {346, 38},
    {361, 53},  {362, 54},  {363, 55},  {364, 56},  {365, 57},  {366, 58},  {524, 129},
    {806, 77},  {884, 165}, {885, 166}, {886, 167}, {887, 168}, {888, 169},
});

void DrinkPotion(int itemId) {
    const auto& equipment = EquipmentSlots();
    if (equipment[kWeaponHandSlot] != 0 || equipment[kShieldHandSlot] != 0) {
        ShowFeedback("Your hands must be free to use magic.", false, true);
        return;
    }
    ShowFeedback("You drink the potion.", false, true);
    for (const PotionAction& potion : kPotionActions) {
        if (potion.itemId == itemId) nw_SendAction(potion.action, true);
    }
}
}  // namespace

void UseConsumable(int packRow) {
    if (packRow < kFirstItemRow || packRow > kLastItemRow) return;
    if (!nw_ThrottleAction()) return;
    const int itemId = PlayerInventory()[static_cast<std::size_t>(packRow)].itemId;
    if (itemId == 0) return;
    if (GetItemType(itemId).category == kCategoryPotion) DrinkPotion(itemId);
}
