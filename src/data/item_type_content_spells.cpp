// Item types: the spells and special abilities, and what casting them takes.
// They share the id space of the items and are never worn.
#include <cstdint>
#include <span>

#include "data/item_type_content.h"

namespace {
constexpr ItemTypeRow kSpellAndAbilityRows[] = {
    // id, equip kind, category, icon, weight, colour
    { 276, kEquipNone, kCategorySpell,          0, 0, 9},  // Poison Field
    { 277, kEquipNone, kCategorySpell,          0, 0, 9},  // Paralyze Field
    { 312, kEquipNone, kCategorySpell,          0, 0, 9},  // Lesser Heal
    { 313, kEquipNone, kCategorySpell,          0, 0, 9},  // Lesser Detoxify
    { 314, kEquipNone, kCategorySpell,          0, 0, 9},  // Magic Disarm
    { 315, kEquipNone, kCategorySpell,          0, 0, 9},  // Heal Pet
    { 316, kEquipNone, kCategorySpell,          0, 0, 9},  // Reveal
    { 317, kEquipNone, kCategorySpell,          0, 0, 9},  // Create Food
    { 318, kEquipNone, kCategorySpell,          0, 0, 9},  // Night Vision
    { 319, kEquipNone, kCategorySpell,          0, 0, 9},  // Clumsy
    { 320, kEquipNone, kCategorySpell,          0, 0, 9},  // Simple Mind
    { 321, kEquipNone, kCategorySpell,          0, 0, 9},  // Weaken
    { 322, kEquipNone, kCategorySpell,          0, 0, 9},  // Agility
    { 323, kEquipNone, kCategorySpell,          0, 0, 9},  // Elevate Mind
    { 324, kEquipNone, kCategorySpell,          0, 0, 9},  // Magic Trap
    { 325, kEquipNone, kCategorySpell,          0, 0, 9},  // Strength
    { 326, kEquipNone, kCategorySpell,          0, 0, 9},  // Summon Pet
    { 327, kEquipNone, kCategorySpell,          0, 0, 9},  // Invisibility
    { 328, kEquipNone, kCategorySpell,          0, 0, 9},  // Greater Heal
    { 329, kEquipNone, kCategorySpell,          0, 0, 9},  // Greater Detoxify
    { 330, kEquipNone, kCategorySpell,          0, 0, 9},  // Poison
    { 331, kEquipNone, kCategorySpell,          0, 0, 9},  // Lightning Bolt
    { 332, kEquipNone, kCategorySpell,          0, 0, 9},  // Reflective Armor
    { 333, kEquipNone, kCategorySpell,          0, 0, 9},  // Magic Reflection
    { 334, kEquipNone, kCategorySpell,          0, 0, 9},  // Drain Mana
    { 335, kEquipNone, kCategorySpell,          0, 0, 9},  // Fire Field
    { 336, kEquipNone, kCategorySpell,          0, 0, 9},  // Teleport
    { 337, kEquipNone, kCategorySpell,          0, 0, 9},  // Disorient
    { 338, kEquipNone, kCategorySpell,          0, 0, 9},  // Paralyze
    { 339, kEquipNone, kCategorySpell,          0, 0, 9},  // Explosion
    { 340, kEquipNone, kCategorySpell,          0, 0, 9},  // Summon Creature
    { 367, kEquipNone, kCategorySpell,          0, 0, 9},  // Full Detoxify
    { 368, kEquipNone, kCategorySpell,          0, 0, 9},  // Full Heal
    { 369, kEquipNone, kCategorySpell,          0, 0, 9},  // Resurrect
    { 370, kEquipNone, kCategorySpell,          0, 0, 9},  // Turn Undead
    { 374, kEquipNone, kCategorySpell,          0, 0, 9},  // Provocation
    { 375, kEquipNone, kCategorySpell,          0, 0, 9},  // Calm
    { 435, kEquipNone, kCategorySpell,          0, 0, 9},  // Remove Curse
    { 740, kEquipNone, kCategorySpell,          0, 0, 9},  // Greater Summon Creature
    {1000, kEquipNone, kCategorySpell,          0, 0, 9},  // Fireball
    {1001, kEquipNone, kCategorySpell,          0, 0, 9},  // Magic Arrow
    {1004, kEquipNone, kCategorySpell,          0, 0, 9},  // Blaze
    {1006, kEquipNone, kCategorySpell,          0, 0, 9},  // Mass Heal
    {1007, kEquipNone, kCategorySpell,          0, 0, 9},  // Disorient Field
    {1008, kEquipNone, kCategorySpell,          0, 0, 9},  // Evasion
    {1011, kEquipNone, kCategorySpell,          0, 0, 9},  // Chaos
    {1019, kEquipNone, kCategorySpell,          0, 0, 9},  // Lesser Shapeshift
    {1020, kEquipNone, kCategorySpell,          0, 0, 9},  // Shapeshift
    {1021, kEquipNone, kCategorySpell,          0, 0, 9},  // Greater Shapeshift
    {1022, kEquipNone, kCategorySpell,          0, 0, 9},  // Shapeshift: All
    {1023, kEquipNone, kCategorySpell,          0, 0, 9},  // Shapeshift: Dragon
    {1024, kEquipNone, kCategorySpell,          0, 0, 9},  // Summon Spirit Animal
    {1025, kEquipNone, kCategorySpell,          0, 0, 9},  // (no name)
    {1026, kEquipNone, kCategorySpell,          0, 0, 9},  // Pacify
    {1027, kEquipNone, kCategorySpell,          0, 0, 9},  // Smite
    {1028, kEquipNone, kCategorySpell,          0, 0, 9},  // Holy Arrow
    {1029, kEquipNone, kCategorySpell,          0, 0, 9},  // Radiance
    {1030, kEquipNone, kCategorySpell,          0, 0, 9},  // Purifying Flames
    {1501, kEquipNone, kCategorySpell,          0, 0, 9},  // Chaos Field
    {2000, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Instant Strike
    {2001, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Backstab
    {2002, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Explosive Dust
    {2003, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Sting
    {2004, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Decimate
    {2100, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Double Shot
    {2101, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Ranger's Swiftness
    {2102, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Escape Move
    {2103, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Aimed Shot
    {2104, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Grappling Shot
    {2105, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Discombobulating Blow
    {2200, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Challenging Strike
    {2201, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Double Strike
    {2202, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Battle Ready
    {2203, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Lesser Defensive Stance
    {2204, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Knockback
    {2205, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Rage
    {2206, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Booming Blow
    {2207, kEquipNone, kCategorySpecialAbility, 0, 0, 9},  // Greater Defensive Stance
    {2300, kEquipNone, kCategorySpecialAbility, 0, 0, 0},  // Swift Strides
};
static_assert(IdsBelow(kSpellAndAbilityRows, kHighestDefinedItemId + 1));

// Casting: the skill and level a spell or special ability asks for and the
// reagents one cast consumes. Swift Strides (2300) has no skill.
constexpr ItemRecipeRow kSpellReagentRows[] = {
    // id, skill, minimum level, yield, reagents {count, item id} in slot order
    // Magery/Cleric (skill 13)
    { 312, 13,  1, 1, {{1, 294}}},  // Lesser Heal
    { 313, 13,  1, 1, {{1, 296}}},  // Lesser Detoxify
    { 322, 13,  4, 1, {{1, 294}, {1, 296}, {1, 301}}},  // Agility
    { 323, 13,  4, 1, {{1, 294}, {1, 295}, {1, 301}}},  // Elevate Mind
    { 325, 13,  4, 1, {{1, 294}, {1, 301}, {1, 298}}},  // Strength
    { 328, 13,  4, 1, {{1, 294}, {1, 295}}},  // Greater Heal
    { 329, 13,  4, 1, {{1, 295}, {1, 296}}},  // Greater Detoxify
    { 332, 13,  5, 1, {{1, 295}, {1, 301}, {1, 302}}},  // Reflective Armor
    { 333, 13,  5, 1, {{1, 295}, {1, 297}, {1, 301}}},  // Magic Reflection
    { 367, 13,  6, 1, {{1, 295}, {1, 296}, {1, 275}}},  // Full Detoxify
    { 368, 13,  7, 1, {{1, 294}, {1, 295}, {1, 275}}},  // Full Heal
    { 369, 13,  8, 1, {{1, 294}, {1, 296}, {1, 275}}},  // Resurrect
    { 370, 13,  7, 1, {{1, 295}, {1, 301}, {1, 298}}},  // Turn Undead
    { 435, 13,  5, 1, {{1, 294}, {1, 295}, {1, 297}}},  // Remove Curse
    {1006, 13, 10, 1, {{3, 294}, {1, 275}}},  // Mass Heal
    {1027, 13,  5, 1, {{1, 294}, {1, 298}, {1, 299}}},  // Smite
    {1028, 13,  1, 1, {{1, 298}}},  // Holy Arrow
    {1029, 13,  3, 1, {{1, 299}, {1, 298}}},  // Radiance
    {1030, 13,  9, 1, {{1, 299}, {1, 294}, {1, 298}, {1, 275}}},  // Purifying Flames
    // Magery/Druid (skill 14)
    { 315, 14,  1, 1, {{1, 294}, {1, 297}}},  // Heal Pet
    { 316, 14,  1, 1, {{1, 297}}},  // Reveal
    { 317, 14,  4, 1, {{1, 294}, {1, 297}, {1, 298}}},  // Create Food
    { 318, 14,  2, 1, {{1, 297}, {1, 299}}},  // Night Vision
    { 326, 14,  5, 1, {{1, 296}, {1, 297}, {1, 301}}},  // Summon Pet
    { 327, 14,  3, 1, {{1, 295}, {1, 297}}},  // Invisibility
    { 336, 14,  6, 1, {{1, 295}, {1, 299}, {1, 297}}},  // Teleport
    { 340, 14,  7, 1, {{1, 295}, {1, 296}, {1, 297}}},  // Summon Creature
    { 374, 14,  8, 1, {{1, 298}, {1, 275}, {1, 297}}},  // Provocation
    { 375, 14,  4, 1, {{1, 295}, {1, 301}, {1, 297}}},  // Calm
    { 740, 14, 10, 1, {{1, 295}, {1, 296}, {1, 297}, {1, 294}}},  // Greater Summon Creature
    {1008, 14,  8, 1, {{1, 297}, {1, 301}, {1, 302}}},  // Evasion
    {1019, 14,  5, 1, {{1, 294}, {1, 298}, {1, 296}, {1, 297}}},  // Lesser Shapeshift
    {1020, 14,  8, 1, {{1, 294}, {1, 298}, {1, 275}, {1, 297}}},  // Shapeshift
    {1021, 14, 11, 1, {{1, 294}, {1, 275}, {1, 296}, {1, 297}}},  // Greater Shapeshift
    {1022, 14, 20, 1, {{1, 294}, {1, 298}}},  // Shapeshift: All
    {1023, 14, 20, 1, {{1, 294}, {1, 275}}},  // Shapeshift: Dragon
    {1024, 14, 25, 1, {{1, 296}, {1, 297}, {1, 301}, {1, 275}}},  // Summon Spirit Animal
    {1025, 14, 25, 1, {{1, 296}, {1, 297}, {1, 301}, {1, 275}}},  // (no name)
    {1026, 14,  2, 1, {{1, 301}, {1, 297}}},  // Pacify
    // Magery/Wizard (skill 15)
    { 276, 15,  8, 1, {{1, 301}, {1, 300}, {1, 275}}},  // Poison Field
    { 277, 15,  7, 1, {{1, 298}, {1, 275}, {1, 302}}},  // Paralyze Field
    { 314, 15,  3, 1, {{1, 296}, {1, 295}, {1, 297}}},  // Magic Disarm
    { 319, 15,  4, 1, {{1, 295}, {1, 300}}},  // Clumsy
    { 320, 15,  4, 1, {{1, 297}, {1, 295}}},  // Simple Mind
    { 321, 15,  4, 1, {{1, 295}, {1, 302}}},  // Weaken
    { 324, 15,  3, 1, {{1, 301}, {1, 297}, {1, 299}}},  // Magic Trap
    { 330, 15,  2, 1, {{1, 301}, {1, 300}}},  // Poison
    { 331, 15,  5, 1, {{1, 302}, {1, 299}}},  // Lightning Bolt
    { 334, 15,  5, 1, {{1, 295}, {1, 300}}},  // Drain Mana
    { 335, 15,  5, 1, {{1, 295}, {1, 299}, {1, 301}}},  // Fire Field
    { 337, 15,  6, 1, {{1, 298}, {1, 300}, {1, 302}}},  // Disorient
    { 338, 15,  4, 1, {{1, 296}, {1, 298}, {1, 302}}},  // Paralyze
    { 339, 15,  3, 1, {{1, 299}, {1, 301}}},  // Explosion
    {1000, 15,  9, 1, {{1, 299}, {1, 301}, {1, 275}}},  // Fireball
    {1001, 15,  1, 1, {{1, 301}}},  // Magic Arrow
    {1004, 15, 20, 1, {{1, 299}, {1, 275}}},  // Blaze
    {1007, 15, 10, 1, {{1, 298}, {1, 300}, {1, 275}}},  // Disorient Field
    {1011, 15, 26, 1, {{1, 295}, {1, 275}}},  // Chaos
    {1501, 15, 26, 1, {{1, 295}, {1, 275}}},  // Chaos Field
    // Special/Fighter (skill 23)
    {2200, 23, 1, 1, {}},  // Challenging Strike
    {2201, 23, 2, 1, {}},  // Double Strike
    {2202, 23, 3, 1, {}},  // Battle Ready
    {2203, 23, 4, 1, {}},  // Lesser Defensive Stance
    {2204, 23, 5, 1, {}},  // Knockback
    {2205, 23, 6, 1, {}},  // Rage
    {2206, 23, 7, 1, {}},  // Booming Blow
    {2207, 23, 8, 1, {}},  // Greater Defensive Stance
    // Special/Ranger (skill 24)
    {2100, 24, 1, 1, {}},  // Double Shot
    {2101, 24, 2, 1, {}},  // Ranger's Swiftness
    {2102, 24, 4, 1, {}},  // Escape Move
    {2103, 24, 5, 1, {}},  // Aimed Shot
    {2104, 24, 7, 1, {}},  // Grappling Shot
    {2105, 24, 7, 1, {}},  // Discombobulating Blow
    // Special/Rogue (skill 25)
    {2000, 25, 1, 1, {}},  // Instant Strike
    {2001, 25, 6, 1, {}},  // Backstab
    {2002, 25, 5, 1, {{1, 590}}},  // Explosive Dust
    {2003, 25, 3, 1, {}},  // Sting
    {2004, 25, 9, 1, {}},  // Decimate
};
static_assert(IdsBelow(kSpellReagentRows, kHighestDefinedItemId + 1));

}  // namespace

std::span<const ItemTypeRow> SpellAndAbilityTypes() { return kSpellAndAbilityRows; }
std::span<const ItemRecipeRow> SpellReagents() { return kSpellReagentRows; }
