/*
 * Works out answers about the pack and the worn equipment, and makes the small edits both need.
 * Equipment entries hold pack row numbers, not item ids, so a worn item is reached from equipment
 * slot to pack row to item id and, where a type field matters, on to the item table. An entry of 0
 * means nothing is worn, which is unambiguous because row 0 is the gold line. Results are computed
 * from the shared lists at the time of the call, so emptying a pack row changes the equipment
 * answers even while the entry still names that row.
 */
#include "state/item_list_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "data/item_enums.h"
#include "data/item_predicates.h"
#include "data/item_type.h"

namespace {

constexpr uint32_t kFnvOffsetBasis = 0x811C9DC5u;
constexpr uint32_t kFnvPrime = 0x01000193u;
constexpr int kBareHandsQuery = 33;
// Equipment slots 0, 7 and 14 are not looked at by the category and weapon-class queries.
constexpr int kQueriedEquipmentSlots[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};

// Mixes in the lowest byte first, whatever the machine's byte order: 0x0102 goes in as 02, 01, 00,
// 00. The multiplication is meant to wrap at 32 bits.
void FeedLittleEndian32(uint32_t& hash, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (value >> shift) & 0xFFu;
        hash *= kFnvPrime;
    }
}

ItemSlot& PackRow(int slot) { return PlayerInventory()[static_cast<std::size_t>(slot)]; }

// The pack row worn in an equipment slot, or 0 when the entry names no item row.
int WornRow(int equipmentSlot) {
    // The equipment slot is used as an index unchecked, so callers must pass 0 to
    // kEquipmentSlotCount - 1.
    const int row = EquipmentSlots()[static_cast<std::size_t>(equipmentSlot)];
    return IsItemRow(row) ? row : 0;
}

bool BothHandsEmpty() {
    const auto& worn = EquipmentSlots();
    // Tests the raw entries rather than WornRow, so a hand whose entry names no item row still
    // counts as full.
    return worn[kWeaponHandSlot] == 0 && worn[kShieldHandSlot] == 0;
}

// The type worn in an equipment slot, when the slot holds an item row with a
// table id.
const ItemType* WornType(int equipmentSlot) {
    const int row = WornRow(equipmentSlot);
    if (row == 0) return nullptr;
    const int itemId = PackRow(row).itemId;
    // Must come before the table lookup: a worn row can be empty or hold an id the table lacks.
    if (!HasItemRecord(itemId)) return nullptr;
    return &GetItemType(itemId);
}

// Whether a type with the field's value is worn in one of the queried slots;
// query 33 asks whether both hands are empty instead.
template <typename Field>
bool IsWornWith(Field ItemType::*field, int value) {
    // Settled before any slot is searched, so a type whose field is really 33 cannot be found
    // through this query.
    if (value == kBareHandsQuery) return BothHandsEmpty();
    for (int e : kQueriedEquipmentSlots) {
        const ItemType* type = WornType(e);
        if (type != nullptr && type->*field == value) return true;
    }
    return false;
}

void ClearSlots(ItemSlotList& list) { list.fill(ItemSlot{}); }

}  // namespace

uint32_t InventoryChecksum(const ItemSlotList& list) {
    uint32_t hash = kFnvOffsetBasis;
    // The index is hashed too, so swapping two different rows changes the sum. List positions
    // count as well, so RenumberItemPositions can change it without any item moving.
    for (std::size_t i = 0; i < list.size(); ++i) {
        FeedLittleEndian32(hash, static_cast<uint32_t>(i));
        FeedLittleEndian32(hash, list[i].itemId);
        FeedLittleEndian32(hash, list[i].count);
        FeedLittleEndian32(hash, list[i].listPosition);
    }
    return hash;
}

uint32_t DecodeGold(uint16_t first, uint16_t second) {
    // The second word is added whole, not cut to a byte: 1 and 300 give 556.
    return static_cast<uint32_t>(first) * 256u + second;
}

GoldWords EncodeGold(uint32_t amount) {
    // The cap also keeps the high word within 16 bits. 100,000 becomes 390 and 160 (390 * 256 +
    // 160), and the cap itself becomes 39062 and 128.
    amount = std::min(amount, kGoldCap);
    return GoldWords{static_cast<uint16_t>(amount >> 8), static_cast<uint16_t>(amount & 0xFFu)};
}

uint32_t ReadGoldSlot(const ItemSlot& slot) { return DecodeGold(slot.itemId, slot.count); }

void WriteGoldSlot(ItemSlot& slot, uint32_t amount) {
    const GoldWords words = EncodeGold(amount);
    slot.itemId = words.first;
    slot.count = words.second;
}

int32_t ClampGoldAdd(int32_t n) {
    // Held in 64 bits so that adding a large n cannot overflow. With 9,999,900 held and n = 500
    // the result is 100; a negative n comes back unchanged while the sum is within the cap.
    const int64_t held = ReadGoldSlot(PlayerInventory()[0]);
    if (held + n <= static_cast<int64_t>(kGoldCap)) return n;
    // A server that stored more than the cap leaves no room rather than a negative one.
    return static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(kGoldCap) - held));
}

int32_t StackLimit(int32_t itemId) {
    const ItemType& type = GetItemType(itemId);
    // Tested before stackability, so these two categories get a limit of 1 whatever
    // IsStackableType says. The id goes to the table unchecked here; StackRoom checks it first.
    if (type.category == kCategorySpell || type.category == kCategorySpecialAbility) {
        return kSpellStackLimit;
    }
    if (!IsStackableType(itemId, type)) return 1;
    return type.category == kCategoryPotion ? kPotionStackLimit : kStackLimit;
}

int32_t StackRoom(int32_t itemId, int32_t n) {
    // Nothing fits of an id the table does not know.
    if (!HasItemRecord(itemId)) return 0;
    const ItemType& type = GetItemType(itemId);
    if (type.category == kCategorySpell || type.category == kCategorySpecialAbility) return 1;
    const int32_t limit = StackLimit(itemId);
    const bool stackable = IsStackableType(itemId, type);
    // Of a stack, a count below 1 is nothing to take.
    if (stackable && n <= 0) return 0;
    auto& pack = PlayerInventory();
    if (stackable) {
        for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
            const ItemSlot& row = pack[static_cast<std::size_t>(slot)];
            // A potion stack of 15 asked to take 10 more exceeds 20, so 5 fit. A stack already
            // above its limit gives 0, not a negative room.
            if (row.itemId != itemId) continue;
            // The first stack decides, even when it is full and an empty slot exists.
            if (row.count + n > limit) return std::max(0, limit - row.count);
            return n;
        }
    }
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        // A free slot is one with item id 0; its count is not looked at. A stackable item fills at
        // most this one slot, so 30 potions give 20 even when more slots are free.
        if (pack[static_cast<std::size_t>(slot)].itemId == 0) return stackable ? std::min(n, limit) : 1;
    }
    return 0;
}

int32_t RowItemId(const ItemSlotList& list, int32_t row) {
    return IsItemRow(row) ? list[static_cast<std::size_t>(row)].itemId : 0;
}

bool RowStillHolds(const ItemSlotList& list, int32_t row, int32_t itemId) {
    if (row < 0 || row > kLastItemRow) return false;
    const ItemSlot& slot = list[static_cast<std::size_t>(row)];
    // Row 0 is judged by its gold alone; itemId is ignored, and its item id word is part of the
    // amount.
    if (row == 0) return ReadGoldSlot(slot) > 0;
    if (itemId == 0 || slot.itemId != itemId) return false;
    // A count of 0 is accepted for an item that does not stack, since its count is not a number of
    // units.
    return slot.count > 0 || !IsStackable(itemId);
}

int32_t CarriedWeight() {
    int32_t weight = 0;
    const auto& pack = PlayerInventory();
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        const ItemSlot& row = pack[static_cast<std::size_t>(slot)];
        if (row.itemId == 0) continue;
        const ItemType& type = GetItemType(row.itemId);
        weight += type.weight;
        // A stack weighs its base weight once plus a tenth of that weight per unit. Weight 3 with
        // 25 units gives 3 + 75 / 10, which adds 10 in whole numbers. Multiplying before dividing
        // keeps small weights from being rounded away.
        if (IsStackableType(row.itemId, type)) weight += type.weight * row.count / 10;
    }
    return weight;
}

void RenumberItemPositions(ItemSlotList& list) {
    list[0].listPosition = 0;
    // One entry for each row from 1 to 38, so the gathering loop cannot run past its end.
    std::array<int, kLastItemRow> occupied{};
    std::size_t occupiedCount = 0;
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        ItemSlot& row = list[static_cast<std::size_t>(slot)];
        // A row with a count but no item id still keeps a rank, although StackRoom would treat it
        // as free.
        if (row.itemId != 0 || row.count != 0) {
            occupied[occupiedCount++] = slot;
        } else {
            row.listPosition = 0;
        }
    }
    // The slots are gathered in index order, so a stable sort by position
    // keeps equal positions in slot order.
    std::stable_sort(occupied.begin(), occupied.begin() + static_cast<std::ptrdiff_t>(occupiedCount),
                     [&list](int a, int b) {
                         return list[static_cast<std::size_t>(a)].listPosition <
                                list[static_cast<std::size_t>(b)].listPosition;
                     });
    for (std::size_t k = 0; k < occupiedCount; ++k) {
        // Written after the sort, because the comparison reads these same positions. Slots 1, 2
        // and 4 at positions 5, 2 and 5 become 2, 1 and 3, leaving no gaps. The highest rank, 38,
        // fits the byte.
        list[static_cast<std::size_t>(occupied[k])].listPosition = static_cast<uint8_t>(k + 1);
    }
}

int FindItemRow(int itemId) {
    if (itemId == 0) return -1;  // an empty slot holds no item
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        if (PackRow(slot).itemId == itemId) return slot;
    }
    return -1;
}

bool HasItem(int itemId) { return FindItemRow(itemId) != -1; }

int FindCategoryRow(int category) {
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        const int itemId = PackRow(slot).itemId;
        // The record test guards the table lookup, so rows with unknown ids are passed over.
        if (HasItemRecord(itemId) && GetItemType(itemId).category == category) return slot;
    }
    return -1;
}

bool HasCategory(int category) { return FindCategoryRow(category) != -1; }

int32_t CountItem(int32_t itemId) {
    if (!HasItemRecord(itemId)) return 0;
    const bool stackable = IsStackable(itemId);
    int32_t total = 0;
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        const ItemSlot& row = PackRow(slot);
        // Rows of 5 and 7 units of a stacking item give 12; two rows of one that does not stack
        // give 2, whatever their counts.
        if (row.itemId == itemId) total += stackable ? row.count : 1;
    }
    return total;
}

bool IsRowEquipped(int slot) {
    // Without this test row 0 would match the first empty equipment entry and seem worn.
    if (!IsItemRow(slot)) return false;
    for (uint16_t entry : EquipmentSlots()) {
        if (entry == slot) return true;
    }
    return false;
}

bool IsItemEquipped(int itemId) {
    if (!HasItemRecord(itemId)) return false;
    // Looks at all equipment slots, including those the category and weapon-class queries skip. It
    // compares item ids, so another row of the same item also answers yes for this id;
    // IsRowEquipped tells rows apart.
    for (int e = 0; e < kEquipmentSlotCount; ++e) {
        const int row = WornRow(e);
        if (row != 0 && PackRow(row).itemId == itemId) return true;
    }
    return false;
}

bool IsCategoryEquipped(int category) { return IsWornWith(&ItemType::category, category); }

bool IsWeaponClassEquipped(int weaponClass) { return IsWornWith(&ItemType::weaponClass, weaponClass); }

int WornItemId(int equipmentSlot) {
    if (equipmentSlot < 0 || equipmentSlot >= kEquipmentSlotCount) return 0;
    const int row = WornRow(equipmentSlot);
    if (row == 0) return 0;
    const int itemId = PackRow(row).itemId;
    return HasItemRecord(itemId) ? itemId : 0;
}

uint32_t EquippedItemField(int32_t equipmentSlot) {
    if (equipmentSlot < 0 || equipmentSlot >= kEquipmentSlotCount) return 0;
    const ItemType* type = WornType(equipmentSlot);
    if (type == nullptr) return 0;
    const uint32_t spell = type->grantedSpell;
    // Zero and values outside the item table both come back as 0, so a non-zero result can be used
    // as a table index.
    return (spell >= 1 && spell < static_cast<uint32_t>(kItemTypeCount)) ? spell : 0;
}

bool IsWieldingMasterHammer() {
    constexpr int kMasterHammer = 801;
    const int row = WornRow(kWeaponHandSlot);
    return row != 0 && PackRow(row).itemId == kMasterHammer;
}

void TakeOffRowLocally(int slot) {
    // Row 0 stands for an empty entry, so there is nothing to take off.
    if (slot <= 0) return;
    for (auto& entry : EquipmentSlots()) {
        // The loop goes on after a match, since more than one entry may name the row. The pack row
        // itself is left as it is.
        if (entry == slot) entry = 0;
    }
}

// Slot 0 is reset with the rest, so the gold goes too.
void ClearPlayerInventory() { ClearSlots(PlayerInventory()); }
void ClearBankContents() { ClearSlots(BankContents()); }

void ClearPickupContents(bool keepTitle) {
    PickupContentsRecord& pickup = PickupContents();
    if (!keepTitle) {
        pickup.title.clear();
        pickup.arrangeable = false;
    }
    ClearSlots(pickup.slots);
}
