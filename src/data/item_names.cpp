/*
 * Builds the display text of an item from its id, its count and whether it stacks. ItemName and
 * ItemConditionText look up stackability and scale, then hand over to ComposeItemName and
 * ComposeConditionText. The count is a quantity for a stackable item and a condition for one that
 * is not, while -1, -2 and 50001 act as markers. Base names come from a sorted table, and plurals
 * from exception lists tried before the general rule.
 */
#include "data/item_names.h"

#include <algorithm>
#include <cstddef>

#include "data/item_conditions.h"
#include "data/item_name_table.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "shell/base/text_case.h"

namespace {

// Only ids below this keep a condition; spells and abilities from 2000 up never do.
constexpr int kFirstIdWithoutCondition = 2000;

const char* FindSingular(int itemId) {
    const ItemNameEntry* begin = kItemNameTable;
    const ItemNameEntry* end = kItemNameTable + kItemNameTableSize;
    const ItemNameEntry* it = std::lower_bound(
        begin, end, itemId, [](const ItemNameEntry& entry, int id) { return entry.itemId < id; });
    // The search stops at the first row whose id is not below itemId, which may be a higher id, so
    // equality must be checked. It relies on the table staying sorted.
    if (it == end || it->itemId != itemId) return nullptr;
    return it->singular;
}

const char* FindWrittenPlural(int itemId) {
    for (std::size_t i = 0; i < kWrittenPluralsSize; ++i) {
        if (kWrittenPlurals[i].itemId == itemId) return kWrittenPlurals[i].plural;
    }
    return nullptr;
}

bool IsUnchangedPlural(int itemId) {
    for (std::size_t i = 0; i < kUnchangedPluralsSize; ++i) {
        if (itemId >= kUnchangedPlurals[i].first && itemId <= kUnchangedPlurals[i].last) return true;
    }
    return false;
}

bool IsListed(const uint16_t* ids, std::size_t size, int itemId) {
    return std::find(ids, ids + size, itemId) != ids + size;
}

std::string PluralOf(int itemId, const std::string& singular) {
    // The written plurals win over the other lists, so an irregular form can be given for an id
    // whatever else names it.
    if (const char* written = FindWrittenPlural(itemId)) return written;
    if (IsUnchangedPlural(itemId)) return singular;
    if (IsListed(kEsPlurals, kEsPluralsSize, itemId)) return singular + "es";
    if (IsListed(kIesPlurals, kIesPluralsSize, itemId) && !singular.empty() && singular.back() == 'y') {
        return singular.substr(0, singular.size() - 1) + "ies";
    }
    // "Set of Woodworking Tools" -> "Sets of Woodworking Tools": the s goes on
    // the word before the first " of " or " Of ".
    const std::size_t lower = singular.find(" of ");
    const std::size_t upper = singular.find(" Of ");
    // npos is the largest size_t, so the minimum is the earlier match, or npos when neither is
    // found. "Mug Of Ale" gives npos and 3, so the s lands after "Mug": "Mugs Of Ale".
    const std::size_t of = std::min(lower, upper);
    if (of != std::string::npos) return singular.substr(0, of) + "s" + singular.substr(of);
    return singular + "s";
}

bool KeepsCondition(int itemId, bool stackable) {
    return itemId >= 1 && itemId < kFirstIdWithoutCondition && !stackable;
}

}  // namespace

std::string UnknownItemName(int64_t itemId) { return std::to_string(itemId) + " Unidentified item"; }

bool HasItemName(int itemId) { return FindSingular(itemId) != nullptr; }

std::string ItemBaseName(int itemId, bool plural) {
    // Tested before the table and without regard to plural, so two scrolls still read "Scroll".
    if (itemId >= kFirstScrollId && itemId <= kLastScrollId) return "Scroll";
    const char* singular = FindSingular(itemId);
    if (singular == nullptr) return UnknownItemName(itemId);
    return plural ? PluralOf(itemId, singular) : std::string(singular);
}

std::string ComposeItemName(int itemId, int32_t count, bool stackable, const ItemConditionScale& scale) {
    if (itemId == 0) return "zzzzzzzzzz";
    std::string prefix;
    bool plural = false;
    if (itemId >= 1 && itemId < kFirstIdWithoutCondition) {
        if (stackable) {
            if (count >= 2) {
                prefix = std::to_string(count) + " ";
                plural = true;
            }
        } else if (count == kNameMasterwork) {
            prefix = "GM ";
            // Turns the marker into a negative count, or 50001 would be taken for a condition and
            // printed as a suffix below.
            count = kNameWithoutCount;
        } else if (IsRaisedCondition(scale, count)) {
            prefix = "GM ";
            if (scale.limit == -1) count -= kDefaultConditionLimit + 1;
        }
    } else if (itemId >= kFirstIdWithoutCondition && itemId < kItemTypeCount) {
        // Ids 2000 to 6999 change only the word form: no number goes in front.
        plural = count >= 2 && stackable;
    }
    std::string name = prefix + ItemBaseName(itemId, plural);
    // Runs after the prefix is joined; -2 then fails the count >= 0 test, so no suffix follows.
    if (count == kNameLowerCase) name = ToLower(name);
    if (KeepsCondition(itemId, stackable) && count >= 0) {
        // On the default scale a raised count was reduced by 128 above, once.
        const int32_t step = scale.limit == -1 ? ConditionQuotient(count, kDefaultConditionDivisor)
                                               : ItemConditionStep(scale, count);
        name += " (+" + std::to_string(step) + ")";
    }
    return name;
}

std::string ComposeConditionText(int itemId, int32_t value, bool stackable, const ItemConditionScale& scale) {
    // Unlike ComposeItemName, this passes the value on unreduced, even on the default scale.
    if (!KeepsCondition(itemId, stackable) || value < 0) return "";
    return "+" + std::to_string(ItemConditionStep(scale, value));
}

std::string ItemName(int itemId, int32_t count) {
    return ComposeItemName(itemId, count, IsStackable(itemId), GetItemConditionScale(itemId));
}

std::string ItemConditionText(int itemId, int32_t value) {
    return ComposeConditionText(itemId, value, IsStackable(itemId), GetItemConditionScale(itemId));
}
