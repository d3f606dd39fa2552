/*
 * Ties a crafting skill's category number to a caption and to a rule for picking item types. One
 * constant table holds everything: the count scans it by skill, while the caption and the
 * membership test both look up a single row by skill and category. The membership test then
 * applies that row's rule to the item type, so a new row changes count, caption and listing
 * together.
 */
#include "data/skill_categories.h"

#include <algorithm>
#include <array>

#include "data/item_predicates.h"
#include "data/item_type.h"

namespace {
// How a category picks its item types: by the listed item categories, or
// the weapons with or without the magical flag.
enum class Pick { Categories, PlainWeapons, MagicWeapons, Nothing };

struct SkillCategory {
    int skill;
    int category;
    const char* caption;
    Pick pick;
    std::array<int, 4> itemCategories;  // 0 = unused
};

// Within each skill the numbers run from 1 without gaps, so a caller can walk 1 to
// SkillCategoryCount(skill) and find a row each time.
constexpr std::array<SkillCategory, 20> kSkillCategories{{
    {4, 1, "Armor", Pick::Categories, {16}},
    {4, 2, "Weapons", Pick::PlainWeapons, {}},
    {4, 3, "Magic Weapons", Pick::MagicWeapons, {}},
    {4, 4, "Miscellaneous", Pick::Categories, {1}},
    {4, 5, "Tools", Pick::Categories, {60, 9, 22, 29}},
    {4, 6, "Master Forging", Pick::Nothing, {}},
    {7, 1, "Etherite", Pick::Categories, {52}},
    {7, 2, "Infusing", Pick::Categories, {51}},
    {7, 3, "Rings", Pick::Categories, {44, 45}},
    {7, 4, "Charms", Pick::Categories, {55}},
    {7, 5, "Miscellaneous", Pick::Categories, {1}},
    {7, 6, "Orbs", Pick::Categories, {36}},
    {27, 1, "Shirts", Pick::Categories, {7}},
    {27, 2, "Pants", Pick::Categories, {8}},
    {27, 3, "Robes", Pick::Categories, {6}},
    {27, 4, "Leather Armor", Pick::Categories, {17}},
    {27, 5, "Wizard Hats", Pick::Categories, {28}},
    {27, 6, "Jester Hats", Pick::Categories, {41}},
    {27, 7, "Magic Robes", Pick::Categories, {43}},
    {27, 8, "Miscellaneous", Pick::Categories, {35, 18, 21, 27}},
}};

const SkillCategory* FindCategory(int skill, int category) {
    for (const SkillCategory& row : kSkillCategories)
        if (row.skill == skill && row.category == category) return &row;
    return nullptr;
}
}  // namespace

int SkillCategoryCount(int skill) {
    return static_cast<int>(std::count_if(kSkillCategories.begin(), kSkillCategories.end(),
                                          [&](const SkillCategory& row) { return row.skill == skill; }));
}

std::string SkillCategoryName(int skill, int category) {
    const SkillCategory* row = FindCategory(skill, category);
    return row == nullptr ? "" : row->caption;
}

bool IsInSkillCategory(int skill, int category, int itemId) {
    const SkillCategory* row = FindCategory(skill, category);
    if (row == nullptr) return false;
    const ItemType& type = GetItemType(itemId);
    switch (row->pick) {
        // The magical flag splits the weapon types, so each one is in exactly one of
        // Blacksmithing's categories 2 and 3.
        case Pick::PlainWeapons: return IsWeaponType(type) && type.magical == 0;
        case Pick::MagicWeapons: return IsWeaponType(type) && type.magical != 0;
        case Pick::Nothing: return false;
        case Pick::Categories: break;
    }
    // The unused entries are zeros, so category 0 would match them; the last test keeps it out.
    // Rings holds {44, 45, 0, 0}: 45 is listed, 0 is found but rejected.
    return std::find(row->itemCategories.begin(), row->itemCategories.end(), static_cast<int>(type.category)) !=
           row->itemCategories.end() && type.category != 0;
}
