/*
 * Reduces the item table to a small set of looks for the icon and use-button pictures. LookOfItem
 * sorts one item by the slot it is worn in, or by its category when it has none. The two functions
 * after it walk the whole table, count the looks that share an icon or button, and take the most
 * frequent. Each keeps two tallies, a preferred group and all items, and falls back to the second
 * when the first is empty.
 */
#include "item_looks.h"

#include <algorithm>
#include <initializer_list>

#include "data/item_enums.h"
#include "data/item_predicates.h"
#include "data/item_type.h"

namespace {

// Relies on kGem being the last look: one added after it would index past the arrays in LookTally.
constexpr int kLookCount = int(ItemLook::kGem) + 1;

bool IsOneOf(uint16_t value, std::initializer_list<uint16_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Held in the weapon hand: by what it is used for, the tools last.
ItemLook HeldLook(const ItemType& type) {
    // The first match wins, so the category of a bow or fishing pole decides before any later
    // weapon class is looked at.
    if (type.category == kCategoryBow) return ItemLook::kBow;
    if (type.weaponClass == kWeaponClassPole || type.category == kCategoryFishingPole) return ItemLook::kPolearm;
    if (type.weaponClass == kWeaponClassSword || type.weaponClass == kWeaponClassDagger ||
        type.category == kCategoryCarvingKnife)
        return ItemLook::kBlade;
    // Axes fight as blunt weapons, yet look like axes.
    if (IsOneOf(type.category, {kCategoryChoppingWeapon, kCategoryHandAxe, kCategoryMiningAxe})) return ItemLook::kAxe;
    // Must stay below the axe test, or axes of the blunt class would end here.
    if (type.weaponClass == kWeaponClassBlunt || type.category == kCategoryBlacksmithHammer) return ItemLook::kBlunt;
    return ItemLook::kTool;
}

// For items with an equip slot only; a slot without a case of its own counts as plain goods.
ItemLook WornLook(const ItemType& type) {
    switch (type.equipKind) {
        case kEquipWeaponHand: return HeldLook(type);
        case kEquipHead:
            if (type.category == kCategoryArmour) return ItemLook::kHelmet;
            return type.category == kCategoryCrown ? ItemLook::kCrown : ItemLook::kHat;
        case kEquipTorso:
            if (type.category == kCategoryArmour || type.category == kCategoryLeatherArmour) return ItemLook::kBreastplate;
            return type.category == kCategoryShirt ? ItemLook::kShirt : ItemLook::kRobe;
        case kEquipLegs: return ItemLook::kLegs;
        case kEquipShieldHand: return ItemLook::kShield;
        case kEquipFeet: return ItemLook::kBoots;
        case kEquipArms: return ItemLook::kArms;
        case kEquipRing: return ItemLook::kRing;
        case kEquipNeck: return ItemLook::kNecklace;
        case kEquipHands: return ItemLook::kGloves;
        case kEquipWaist: return ItemLook::kBelt;
        case kEquipMount: return ItemLook::kMount;
        default: return ItemLook::kGoods;
    }
}

// For items without an equip slot. A category in none of the lists becomes goods, so a new
// category needs an entry here to get its own look.
ItemLook CarriedLook(const ItemType& type) {
    const uint16_t c = type.category;
    if (IsOneOf(c, {kCategoryPotion, kCategoryDye, kCategoryWineAndSpirits, kCategoryAleAndMead, kCategoryMilkAndWater,
                    kCategoryBeer, kCategoryElixirOfLove, kCategoryElixirOfForgetfulness, kCategoryElixirOfZimm,
                    kCategoryElixirOfSpirit, kCategoryElixir, kCategoryTea}))
        return ItemLook::kBottle;
    if (IsOneOf(c, {kCategoryCookedFood, kCategoryFood, kCategoryMushroom})) return ItemLook::kFood;
    if (IsOneOf(c, {kCategoryRawFood, kCategoryUnused30})) return ItemLook::kFish;
    if (c == kCategoryReagent) return ItemLook::kHerb;
    if (c == kCategoryScroll) return ItemLook::kScroll;
    if (IsOneOf(c, {kCategoryOrb, kCategoryCrystal, kCategoryInfusedCrystal, kCategoryEtherite, kCategoryMoonCurioThird,
                    kCategoryMoonCurio, kCategoryMoonCurioFragment}))
        return ItemLook::kGem;
    return ItemLook::kGoods;
}

// A use button stands for a family of things: the weapons show a blade,
// the pieces of armour a breastplate, the clothes a shirt.
ItemLook FamilyLook(ItemLook look) {
    // Looks outside the three families, such as rings, bottles and tools, pass through unchanged.
    switch (look) {
        case ItemLook::kBlade: case ItemLook::kAxe: case ItemLook::kBlunt: case ItemLook::kPolearm:
        case ItemLook::kBow:
            return ItemLook::kBlade;
        case ItemLook::kHelmet: case ItemLook::kBreastplate: case ItemLook::kLegs: case ItemLook::kShield:
        case ItemLook::kArms: case ItemLook::kGloves:
            return ItemLook::kBreastplate;
        case ItemLook::kHat: case ItemLook::kCrown: case ItemLook::kShirt: case ItemLook::kRobe: case ItemLook::kBoots:
        case ItemLook::kBelt:
            return ItemLook::kShirt;
        default: return look;
    }
}

// Counts of looks, and the colour of the first item of each.
struct LookTally {
    // Both arrays are indexed by the look's value; a colour means something only where the count
    // is above zero.
    std::array<int, kLookCount> count{};
    std::array<uint8_t, kLookCount> colour{};

    void Add(ItemPictureLook seen) {
        const auto at = size_t(seen.look);
        // The count is tested before it goes up, so only the first item of a look sets its colour,
        // and the order of calls matters.
        if (count[at]++ == 0) colour[at] = seen.colour;
    }
    bool Empty() const { return std::all_of(count.begin(), count.end(), [](int n) { return n == 0; }); }
    // The most counted look; of two counted as often, the one listed first.
    ItemPictureLook Most() const {
        // max_element returns the first of equal maxima. On an empty tally that is look 0 with
        // colour 0, so callers check Empty() first.
        const auto at = size_t(std::max_element(count.begin(), count.end()) - count.begin());
        return {ItemLook(at), colour[at]};
    }
};

}  // namespace

ItemPictureLook LookOfItem(int itemId) {
    // An id without a record gets the default look instead of a table lookup.
    if (!HasItemRecord(itemId)) return {};
    const ItemType& type = GetItemType(itemId);
    return {type.equipKind != kEquipNone ? WornLook(type) : CarriedLook(type), type.colour};
}

std::array<ItemPictureLook, kIconGridCount> IconLooks() {
    // The braces set every count to zero, which Empty() and Add() depend on.
    std::array<LookTally, kIconGridCount> worn{}, all{};
    for (int id = 1; id < kItemTypeCount; ++id) {
        const ItemType& type = GetItemType(id);
        // Also keeps the icon within the bounds of the tallies indexed below.
        if (type.defined == 0 || type.icon >= kIconGridCount) continue;
        all[type.icon].Add(LookOfItem(id));
        if (type.equipKind != kEquipNone) worn[type.icon].Add(LookOfItem(id));
    }
    std::array<ItemPictureLook, kIconGridCount> looks{};
    // Worn items outrank carried ones whatever their number: an icon shared by five potions and
    // one ring shows the ring. An icon that no item uses keeps the default look.
    for (size_t i = 0; i < looks.size(); ++i)
        if (!all[i].Empty()) looks[i] = (worn[i].Empty() ? all[i] : worn[i]).Most();
    return looks;
}

std::array<UseButtonLook, kButtonStripCount> UseButtonLooks() {
    // The buttons shown are those of the usable items; a picture that only
    // unusable items name (the inventory never shows it) takes theirs.
    std::array<LookTally, kButtonStripCount> usable{}, all{};
    for (int id = 1; id < kItemTypeCount; ++id) {
        if (GetItemType(id).defined == 0) continue;
        const int32_t button = ItemUseIconIndex(id);
        // Items whose index falls outside the strip, negative ones included, have no button to
        // count for.
        if (button < 0 || button >= kButtonStripCount) continue;
        // Families are merged before counting, which can change the winner: two swords, two axes
        // and three hats give blade 4 against shirt 3, where separate counts would pick the hat.
        // The colour stays at its default.
        const ItemPictureLook family{FamilyLook(LookOfItem(id).look)};
        all[size_t(button)].Add(family);
        if (IsUsableItem(id)) usable[size_t(button)].Add(family);
    }
    std::array<UseButtonLook, kButtonStripCount> looks{};
    for (size_t i = 0; i < looks.size(); ++i) {
        // The usable items decide alone as soon as there is one; the full tally serves only
        // buttons without any.
        const LookTally& tally = usable[i].Empty() ? all[i] : usable[i];
        // Leaves the entry as it is, which may be the worn picture filled in by the previous turn.
        if (tally.Empty()) continue;
        looks[i] = {true, false, tally.Most().look};
        // The worn picture is the one after the item's own.
        if (i + 1 < looks.size() && !looks[i + 1].used) looks[i + 1] = {true, true, looks[i].look};
    }
    return looks;
}
