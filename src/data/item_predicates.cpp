/*
 * Sorts items into groups such as armour, clothing and weapons, and from these derives the use
 * icon and whether units stack. The rules sit in the functions that take an ItemType; the id forms
 * fetch the record with GetItemType and delegate to them. Most tests read only the category, but
 * the robes are recognised by id.
 */
#include "data/item_predicates.h"

#include <initializer_list>

#include "data/item_enums.h"
#include "data/item_type.h"

namespace {
bool IsOneOf(uint16_t category, std::initializer_list<uint16_t> values) {
    for (uint16_t v : values) {
        if (category == v) return true;
    }
    return false;
}
}  // namespace

bool IsRobeOfProtection(int itemId) {
    if (itemId >= 170 && itemId <= 178) return true;
    // In this range the two robe kinds alternate in steps of three: 815 - 812 = 3 matches here,
    // 816 belongs to IsRobeOfResistance (816 - 813 = 3), and 814 matches neither.
    if (itemId >= 812 && itemId <= 872 && (itemId - 812) % 3 == 0) return true;
    return itemId == 874;
}

bool IsRobeOfResistance(int itemId) {
    if (itemId >= 179 && itemId <= 187) return true;
    if (itemId >= 813 && itemId <= 873 && (itemId - 813) % 3 == 0) return true;
    return itemId == 875;
}

bool IsArmorType(int itemId, const ItemType& type, bool categoryOnly) {
    if (type.category == 16 || type.category == 17) return true;
    if (categoryOnly) return false;
    return IsRobeOfProtection(itemId) || type.category == 45;
}

bool IsClothingType(const ItemType& type) {
    return IsOneOf(type.category, {4, 5, 6, 7, 8, 18, 21, 28, 38, 40, 41, 42, 43});
}

bool IsScrollType(const ItemType& type) { return type.category == 37; }

bool IsWeaponType(const ItemType& type) { return IsOneOf(type.category, {12, 13, 26, 27}); }

bool IsUsableType(const ItemType& type) {
    if (IsOneOf(type.category, {3, 15, 25, 31, 32, 36, 37, 58, 59, 61, 62, 63, 64, 65, 66, 67, 68})) {
        return true;
    }
    // A type with any equip kind counts as usable, whatever its category.
    return type.equipKind != 0 || type.category == 46;
}

int32_t UseIconIndexOfType(int itemId, const ItemType& type) {
    if (IsWeaponType(type)) return 11;
    if (type.category == 15) return 14;
    // Must come before the clothing test: a robe of protection is matched by id, so id 170 in a
    // clothing category gets 16 and not 26.
    if (IsArmorType(itemId, type, false)) return 16;
    if (IsOneOf(type.category, {3, 25, 31, 58, 59, 61, 63, 64, 65, 66, 67, 68})) return 19;
    if (type.category == 19) return 24;
    if (IsClothingType(type)) return 26;
    if (type.category == 2 || type.category == 30) return 28;
    // Being usable does not ensure a picture of its own: categories 32, 36, 37 and 62 pass
    // IsUsableType but have no case above.
    return 9;
}

bool IsArmorItem(int itemId, bool categoryOnly) {
    return IsArmorType(itemId, GetItemType(itemId), categoryOnly);
}
bool IsClothingItem(int itemId) { return IsClothingType(GetItemType(itemId)); }
bool IsScrollItem(int itemId) { return IsScrollType(GetItemType(itemId)); }
bool IsWeaponItem(int itemId) { return IsWeaponType(GetItemType(itemId)); }
bool IsUsableItem(int itemId) { return IsUsableType(GetItemType(itemId)); }
int32_t ItemUseIconIndex(int itemId) { return UseIconIndexOfType(itemId, GetItemType(itemId)); }

bool IsStackableType(int32_t itemId, const ItemType& type) {
    // Id 0 is no item; an id without an item record (from 7000 up) is never
    // stacked: nothing says how its units would share a slot.
    if (!HasItemRecord(itemId)) return false;
    // Passing false also keeps robes of protection and category 45 from stacking.
    if (IsScrollType(type) || IsWeaponType(type) || IsArmorType(itemId, type, false)) return false;
    switch (type.category) {
        case kCategoryMagicRobe:
        case kCategoryMagicRing:
        case kCategoryMount:
        case kCategoryCharm:
            return false;
        // Stacking is the default, so a new category whose units must not share a slot needs a
        // case above.
        default:
            return true;
    }
}

bool IsStackable(int32_t itemId) { return IsStackableType(itemId, GetItemType(itemId)); }
