/*
 * Walks one pack row through a fixed chain of refusals: the kind of item, magic, condition, skill
 * level, then the tool and, for smithing, the forge. The first test that fails ends the call, so
 * later tests can rely on the earlier ones. A row that passes is sent to the server, and the
 * inventory copy is not changed here.
 */
#include "actions/repair.h"

#include <cstddef>

#include "actions/action_feedback.h"
#include "actions/item_use.h"
#include "actions/stations.h"
#include "data/item_conditions.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "data/skills.h"
#include "net/requests_items.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"

namespace {
bool IsRepairable(int itemId, const ItemType& type) {
    if (!HasItemRecord(itemId)) return false;
    switch (type.category) {
        case kCategoryWeapon:
        case kCategoryChoppingWeapon:
        case kCategoryArmour:
        case kCategoryLeatherArmour:
        case kCategoryBow:
        case kCategoryWeaponUnused:
        case kCategoryProtectionRing: return true;
        default: break;
    }
    if (itemId >= 170 && itemId <= 178) return true;
    // Every third id counts: 812, 815, 818 and so on up to 872 pass, while 813 and 814 do not.
    if (itemId >= 812 && itemId <= 872 && (itemId - 812) % 3 == 0) return true;
    return itemId == 874;
}
}  // namespace

void RepairInventoryRow(int packRow) {
    if (packRow < 0 || packRow > kLastItemRow) return;
    const ItemSlot& row = PlayerInventory()[static_cast<std::size_t>(packRow)];
    // The gold slot is never an item.
    const int itemId = packRow == 0 ? 0 : row.itemId;
    const ItemType& type = GetItemType(itemId);
    if (!IsRepairable(itemId, type) || type.skill == kTailoringSkill) {
        SayToPlayer("You cannot repair that item.");
        return;
    }
    if (type.magical != 0) {
        SayToPlayer("You cannot repair magical items.");
        return;
    }

    // A raised piece (above the normal range) is repaired up to the top of
    // the raised range and takes twice the level.
    const int32_t condition = row.count;
    // The row's count is read as the item's condition. With a limit of 100 and an extra range of
    // 20, condition 90 can rise to 100, exactly 100 needs nothing, and 101 counts as raised and
    // can reach 121. A limit of -1 selects the default limits instead.
    const ItemConditionScale& scale = GetItemConditionScale(itemId);
    bool raised = false;
    int32_t maximum = 0;
    if (scale.limit == -1) {
        raised = condition > kDefaultConditionLimit;
        maximum = raised ? kDefaultConditionRaisedTop : kDefaultConditionLimit;
    } else {
        raised = condition > scale.limit;
        maximum = raised ? scale.limit + 1 + scale.extraRange : scale.limit;
    }
    if (condition >= maximum) {
        SayToPlayer("That item doesn't need to be repaired.");
        return;
    }
    const int needed = raised ? 2 * type.minLevel : type.minLevel;
    // The id is tested first, so SkillLevel is not asked about a skill past the last one. With a
    // minimum level of 12, a raised piece needs 24.
    if (type.skill >= kSkillIdCount || SkillLevel(type.skill) < needed) {
        SayToPlayer("You lack the skill required to repair that item.");
        return;
    }

    if (type.skill == kWoodcraftingSkill) {
        if (!HoldTool(kCategoryWoodworkingTools, "You must have woodcrafting tools.",
                      "You remove your woodworking tools from your bag.")) {
            return;
        }
        nw_SendRepair(packRow);
        return;
    }
    if (type.skill == kBlacksmithingSkill) {
        if (!HoldTool(kCategoryBlacksmithHammer, "You must have a blacksmithing hammer.",
                      "You remove your blacksmithing hammer from your bag.")) {
            return;
        }
        // The hammer is dealt with before the forge, so it may already be out of the bag when this
        // refuses.
        if (IsFacingForge()) {
            nw_SendRepair(packRow);
        } else {
            SayToPlayer("You must be facing a forge to repair that item.");
        }
    }
    // Items of every other skill are not repaired by the player.
}
