#include "actions/item_use.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "actions/action_feedback.h"
#include "actions/pack_removal.h"
#include "actions/prompts.h"
#include "actions/repair.h"
#include "data/item_conditions.h"
#include "data/item_enums.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "data/item_use_tables.h"
#include "net/requests.h"
#include "net/requests_actions.h"
#include "net/requests_items.h"
#include "net/requests_speech.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "world/chat_input_line.h"

namespace {
constexpr int kOrbOfSeeing = 357;
constexpr int kSextant = 168;
constexpr int kTorsoSlot = 3;
constexpr int kLegsSlot = 4;
// The last row and column of the view origin at which the Sextant still
// finds the position.
constexpr int kLastSextantCell = 1842;
// Item 145 is named in the plural ("pairs of shears").
constexpr int kPluralNamedItem = 145;

ItemSlot& PackRow(int slot) { return PlayerInventory()[static_cast<std::size_t>(slot)]; }

// Robes are worn over the torso and cover the legs.
bool IsRobe(int itemId) {
    const uint16_t category = GetItemType(itemId).category;
    return category == kCategoryRobe || category == kCategorySpecialRobe || category == kCategoryRoyalRobe ||
           category == kCategoryMagicRobe;
}

void TakeOff(int equipmentSlot) {
    EquipmentSlots()[static_cast<std::size_t>(equipmentSlot)] = 0;
    nw_SendEquip(equipmentSlot, 0);
}

// Takes off what the new item displaces in the other slots.
void TakeOffDisplaced(int equipmentSlot, const ItemType& type, int itemId) {
    switch (equipmentSlot) {
        case kWeaponHandSlot:
            if (type.twoHanded != 0 && EquipmentSlots()[kShieldHandSlot] != 0) TakeOff(kShieldHandSlot);
            return;
        case kShieldHandSlot:
            if (GetItemType(WornItemId(kWeaponHandSlot)).twoHanded != 0) TakeOff(kWeaponHandSlot);
            return;
        case kTorsoSlot:
            // A robe clears the legs, and says so to the server even when they were bare.
            if (IsRobe(itemId)) TakeOff(kLegsSlot);
            return;
        case kLegsSlot:
            if (IsRobe(WornItemId(kTorsoSlot))) TakeOff(kTorsoSlot);
            return;
        default:
            return;
    }
}

int RingSlotFor(int itemId) {
    const int family = PairedSlotGroup(itemId);
    const int first = WornItemId(kFirstRingSlot);
    const int second = WornItemId(kSecondRingSlot);
    if (first == 0 && second == 0) return kFirstRingSlot;
    if (family != 0 && family == PairedSlotGroup(second)) return kSecondRingSlot;
    if (family != 0 && family == PairedSlotGroup(first)) return kFirstRingSlot;
    if (first == 0) return kFirstRingSlot;
    if (second == 0) return kSecondRingSlot;
    return kFirstRingSlot;
}

// The equipment slot an item goes into by its equip kind, with the rings now
// worn in slots 8 and 9 (a ring of the family of one worn replaces it); -1
// when the item is not put on.
int EquipmentSlotFor(int32_t itemId) {
    if (!HasItemRecord(itemId)) return -1;
    const uint8_t kind = GetItemType(itemId).equipKind;
    switch (kind) {
        case kEquipRing: return RingSlotFor(itemId);
        case kEquipWeaponHand:
        case kEquipHead:
        case kEquipTorso:
        case kEquipLegs:
        case kEquipShieldHand:
        case kEquipFeet:
        case kEquipArms:
        case kEquipNeck:
        case kEquipHands:
        case kEquipWaist: return kind;
        default: return -1;  // 0, 9, 13 and above are never put on
    }
}

void ShowPosition() {
    const PlayerState& player = GetPlayerState();
    if (player.row > kLastSextantCell || player.col > kLastSextantCell) {
        SayToPlayer("You are unable to determine your position.");
        return;
    }
    SayToPlayer(std::to_string(player.row) + " N by " + std::to_string(player.col) + " E");
}

void AskWhomToLocate() {
    if (!EndWaitingPrompt()) return;  // a server question keeps its place
    SayToPlayer("Who do you want to locate?");
    GetPendingPrompt().kind = kPromptLocate;
    SetChatInputText("");
}

void DrinkPotion(int itemId) {
    if (WornItemId(kWeaponHandSlot) != 0 || WornItemId(kShieldHandSlot) != 0) {
        SayToPlayer("Your hands must be free to use magic.");
        return;
    }
    SayToPlayer("You drink the potion.");
    const uint8_t action = PotionAction(itemId);
    if (action != 0) nw_SendAction(action, true);
}

void UseUp(ItemSlot& row) {
    if (!IsStackable(row.itemId)) {
        row = ItemSlot{0, 0, row.listPosition};
    } else if (row.count <= 1) {
        row.count = 0;
        row.itemId = 0;
    } else {
        --row.count;
    }
}
}  // namespace

void FreeHands(bool say) {
    auto& equipment = EquipmentSlots();
    const int weaponRow = equipment[kWeaponHandSlot];
    const int shieldRow = equipment[kShieldHandSlot];
    if (weaponRow == 0 && shieldRow == 0) return;
    if (say) SayToPlayer("You free your hands.");
    // A two-handed weapon sits in both hands under one row: taking the row off
    // clears every slot that holds it, with one request per cleared slot.
    if (weaponRow != 0) UnequipRow(weaponRow);
    if (shieldRow != 0 && equipment[kShieldHandSlot] != 0) UnequipRow(shieldRow);
}

bool HoldTool(int category, const char* missing, const char* fromBag) {
    if (IsCategoryEquipped(category)) return true;
    const int row = FindCategoryRow(category);
    if (row < 0) {
        SayToPlayer(missing);
        return false;
    }
    SayToPlayer(fromBag);
    UseInventoryItem(row);
    return true;
}

void ClickInventoryRow(int packRow) {
    if (GetTargetMode() == kRepairTargetMode) {
        RepairInventoryRow(packRow);
        CancelPrompt();  // also ends the repair mode
        return;
    }
    if (IsRowEquipped(packRow)) {
        UnequipRow(packRow);
        return;
    }
    UseInventoryItem(packRow);
}

void UseInventoryItem(int packRow) {
    if (!IsItemRow(packRow)) return;
    const int itemId = PackRow(packRow).itemId;
    if (!HasItemRecord(itemId)) return;
    const ItemType& type = GetItemType(itemId);

    const int equipmentSlot = EquipmentSlotFor(itemId);
    if (equipmentSlot >= 0) {
        TakeOffDisplaced(equipmentSlot, type, itemId);
        EquipmentSlots()[static_cast<std::size_t>(equipmentSlot)] = static_cast<uint16_t>(packRow);
        nw_SendEquip(equipmentSlot, packRow);
    }

    if (itemId == kOrbOfSeeing) {
        AskWhomToLocate();
        return;
    }
    if (itemId == kSextant) {
        ShowPosition();
        return;
    }
    if (ConsumableEffectOf(type.category).kind != ConsumableKind::kNone) UseConsumable(packRow);
}

void UseConsumable(int packRow) {
    if (!IsItemRow(packRow)) return;
    // Nothing is drunk, eaten or used up, and nothing said, while its
    // requests could not reach the server.
    if (!nw_CanSendPlayerRequests()) return;
    if (!nw_ThrottleAction()) return;
    ItemSlot& row = PackRow(packRow);
    if (row.itemId == 0) return;  // the cooldown has started all the same
    const ItemType& type = GetItemType(row.itemId);
    const ConsumableEffect effect = ConsumableEffectOf(type.category);
    switch (effect.kind) {
        case ConsumableKind::kNone: return;
        case ConsumableKind::kPotion: DrinkPotion(row.itemId); return;
        case ConsumableKind::kFood: nw_SendAction(kFoodAction, true); break;
        case ConsumableKind::kSpeech: nw_SendChat(effect.speech); break;
        case ConsumableKind::kDye: {
            SayToPlayer("You apply the dye to your hair.");
            const uint8_t action = DyeAction(type.colour);
            if (action != 0) nw_SendAction(action, true);
            break;
        }
    }
    UseUp(row);
    nw_SendUseItem(packRow);
}

void ShowDestroyedItems(int packRow, int32_t damage) {
    if (!IsItemRow(packRow)) return;
    ItemSlot& row = PackRow(packRow);
    if (row.itemId == 0 || row.count == 0) return;
    const std::string name = ItemName(row.itemId, kNameLowerCase);
    if (IsStackable(row.itemId)) {
        const char* verb = row.itemId == kPluralNamedItem ? " have been destroyed." : " has been destroyed.";
        SayToPlayer("Your " + name + verb);
        row.count = static_cast<uint16_t>(row.count - 1);
        if (row.count == 0) row.itemId = 0;
        TakeOffRowLocally(packRow);
        return;
    }
    const int32_t old = row.count;
    const int32_t now = std::max<int32_t>(0, old - std::max<int32_t>(0, damage));
    // An item that was in the raised range is destroyed once it falls back
    // to the top of the normal range (or below); else only at 0.
    const ItemConditionScale& scale = GetItemConditionScale(row.itemId);
    int32_t threshold = 0;
    if (scale.limit == -1) {
        if (old > kDefaultConditionLimit) threshold = kDefaultConditionLimit;
    } else if (old > scale.limit) {
        threshold = scale.limit + 1;
    }
    if (now > threshold) {
        row.count = static_cast<uint16_t>(now);
        return;
    }
    SayToPlayer("Your " + name + " has been destroyed.");
    row.itemId = 0;
    row.count = 0;
    TakeOffRowLocally(packRow);
}
