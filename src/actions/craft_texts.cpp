/*
 * Picks the begin, success and failure texts for crafting an item type. The first matching test
 * wins: three fixed item ids, then the skill, in places together with the category, then weapons
 * and armour, and last a general text. Only mixing and the crafting of weapons or armour put the
 * item's name into the texts.
 */
#include "actions/craft_texts.h"

#include "data/item_enums.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "data/skills.h"
#include "shell/base/text_case.h"

namespace {
constexpr int32_t kArrows = 279;
constexpr int32_t kBolts = 280;
constexpr int32_t kShafts = 290;
constexpr int32_t kMixedNotByName = 146;
// The condition an item that does not stack is named with.
constexpr int32_t kNamedCondition = 127;

// "the " or "a " + name, framed by the three verbs.
CraftTexts Named(const char* begin, const char* success, const char* failure, const std::string& name) {
    return {std::string(begin) + name + "...", std::string(success) + name + ".", std::string(failure) + name + "."};
}
}  // namespace

CraftTexts ChooseCraftTexts(int32_t itemType) {
    const ItemType& type = GetItemType(itemType);
    const bool stacks = IsStackable(itemType);
    // Lowered because the name lands in mid-sentence. A stacking item is named with a count of 1,
    // any other with the fixed condition.
    const std::string name = ToLower(ItemName(itemType, stacks ? 1 : kNamedCondition));
    const int skill = type.skill;
    const int category = type.category;
    // The three ids come before the skill and weapon tests, so they keep their plural wording
    // whatever skill or category their records carry.
    if (itemType == kArrows) {
        return {"You begin to craft the arrows...", "You successfully craft the arrows.", "You fail to craft the arrows."};
    }
    if (itemType == kBolts) {
        return {"You begin to craft the bolts...", "You successfully craft the bolts.", "You fail to craft the bolts."};
    }
    if (itemType == kShafts) {
        return {"You begin to carve the shafts...", "You successfully carve the shafts.", "You fail to carve the shafts."};
    }
    if (IsAlchemyOrPoisoning(skill)) {
        // Item 146 gets the potion text below even when it stacks.
        if (stacks && itemType != kMixedNotByName) {
            return Named("You begin to mix the ", "You successfully mix the ", "You fail to mix the ", name);
        }
        return {"You begin to make the potion...", "You successfully make the potion.", "You fail to make the potion."};
    }
    if (skill == kEnchantingSkill && category == kCategoryInfusedCrystal) {
        return {"You begin to infuse the crystal...", "You successfully infuse the crystal.",
                "You fail to infuse the crystal."};
    }
    if (skill == kEnchantingSkill && category == kCategoryEtherite) {
        return {"You begin to extract Etherite...", "You successfully extract Etherite.", "You fail to extract anything."};
    }
    if (skill == kCookingSkill) {
        return {"You begin to cook the food...", "You successfully cook the food.", "You fail to cook the food."};
    }
    // Enchanting is kept out, so a weapon or armour piece made with that skill gets the general
    // text and not its name.
    if (skill != kEnchantingSkill && (IsWeaponItem(itemType) || IsArmorItem(itemType, false))) {
        return Named("You begin to craft a ", "You successfully craft a ", "You fail to craft a ", name);
    }
    return {"You begin to make the item...", "You successfully craft the item.", "You fail to craft the item."};
}
