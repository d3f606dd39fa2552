// Item types: the weapons and hand tools, their statistics and their
// magic and poisoned variants.
// Two-handed weapons are entered as kEquipBothHands.
#include <cstdint>
#include <span>

#include "data/item_type_content.h"

namespace {
constexpr ItemTypeRow kWeaponAndToolRows[] = {
    // id, equip kind, category, icon, weight, colour
    {  1, kEquipWeaponHand, kCategoryWeapon,             1,  4, 9},  // Katana
    {  3, kEquipWeaponHand, kCategoryFishingPole,        2,  3, 9},  // Fishing Pole
    { 28, kEquipWeaponHand, kCategoryWeapon,            27,  6, 9},  // Long Sword
    { 29, kEquipWeaponHand, kCategoryWeapon,            28,  6, 9},  // Broad Sword
    { 30, kEquipWeaponHand, kCategoryWeapon,            29,  5, 9},  // Scimitar
    { 31, kEquipWeaponHand, kCategoryWeapon,            30,  1, 9},  // Dagger
    { 33, kEquipBothHands,  kCategoryWeapon,            32,  4, 9},  // Stave
    { 34, kEquipBothHands,  kCategoryChoppingWeapon,    33,  6, 9},  // Sickle
    { 35, kEquipWeaponHand, kCategoryWeapon,            34,  6, 9},  // Club
    { 36, kEquipWeaponHand, kCategoryWeapon,            35,  5, 9},  // Flail
    { 37, kEquipBothHands,  kCategoryBow,              102,  4, 9},  // Short Bow
    { 38, kEquipWeaponHand, kCategoryChoppingWeapon,    37, 10, 9},  // Battle Axe
    { 39, kEquipWeaponHand, kCategoryHandAxe,           38,  6, 9},  // Hand Axe
    { 40, kEquipBothHands,  kCategoryChoppingWeapon,    39,  7, 9},  // Glaive
    { 41, kEquipBothHands,  kCategoryWeapon,            40,  5, 9},  // Spear
    { 42, kEquipWeaponHand, kCategoryWeapon,            41,  7, 9},  // War Hammer
    { 43, kEquipWeaponHand, kCategoryWeapon,            42,  5, 9},  // Mace
    { 44, kEquipWeaponHand, kCategoryMiningAxe,         46,  4, 9},  // Mining Axe
    { 45, kEquipWeaponHand, kCategoryWoodworkingTools,  59,  5, 9},  // Set of Woodworking Tools
    { 46, kEquipWeaponHand, kCategoryTinkeringTools,    60,  4, 9},  // Set of Tinkering Tools
    { 47, kEquipBothHands,  kCategoryBow,               36,  8, 9},  // Long Bow
    { 76, kEquipWeaponHand, kCategoryBlacksmithHammer,  88,  4, 9},  // Blacksmith Hammer
    { 77, kEquipWeaponHand, kCategoryCarvingKnife,      58,  4, 9},  // Carving Knife
    {145, kEquipWeaponHand, kCategoryShears,           103,  2, 9},  // Pairs of Shear
    {166, kEquipWeaponHand, kCategoryWeapon,            30,  1, 9},  // Holy Dagger
    {169, kEquipWeaponHand, kCategoryWeapon,            30,  1, 9},  // Blood Dagger
    {188, kEquipWeaponHand, kCategoryHandAxe,           38,  6, 9},  // Dwarven Hand Axe
    {189, kEquipWeaponHand, kCategoryFishingPole,        2,  3, 9},  // Lobster Pole
    {190, kEquipWeaponHand, kCategoryFishingPole,        2,  3, 9},  // Eel Pole
    {191, kEquipWeaponHand, kCategoryHandAxe,           38,  6, 9},  // Amber Axe
    {192, kEquipWeaponHand, kCategoryMiningAxe,         46,  4, 9},  // Coal Axe
    {193, kEquipWeaponHand, kCategoryWeapon,           104,  6, 9},  // Flaming Sword
    {194, kEquipWeaponHand, kCategoryMiningAxe,         46,  4, 9},  // Centaur Mining Axe
    {195, kEquipWeaponHand, kCategoryChoppingWeapon,   105, 10, 9},  // Frost Axe
    {196, kEquipBothHands,  kCategoryChoppingWeapon,   106,  7, 9},  // Neptune's Trident
    {216, kEquipWeaponHand, kCategoryWeapon,            31,  4, 9},  // Poking Stick
    {223, kEquipWeaponHand, kCategoryWeapon,             1,  4, 9},  // Big Jack's Katana
    {232, kEquipWeaponHand, kCategoryWeapon,             1,  4, 9},  // Rune Sword
    {233, kEquipWeaponHand, kCategoryWeapon,             0,  5, 9},  // Royal Sceptre
    {801, kEquipWeaponHand, kCategoryBlacksmithHammer,  88,  4, 9},  // Master Blacksmith Hammer
    {807, kEquipWeaponHand, kCategoryMiningAxe,         46,  4, 9},  // Dwarven Mining Axe
};
static_assert(IdsBelow(kWeaponAndToolRows, kHighestDefinedItemId + 1));

// Statistics of the weapons; the hand tools above keep speed 5000, power 3,
// durability 20 and no metal.
// id, weapon class, speed, power, durability, metal
constexpr WeaponStatsRow kWeaponStatsRows[] = {
    {  1, kWeaponClassSword,  130, 10,  6, 1},  // Katana
    { 28, kWeaponClassSword,  250,  9,  6, 1},  // Long Sword
    { 29, kWeaponClassSword,  250,  8,  6, 1},  // Broad Sword
    { 30, kWeaponClassSword,  250,  8,  6, 1},  // Scimitar
    { 31, kWeaponClassDagger, 250,  3,  9, 1},  // Dagger
    { 33, kWeaponClassPole,   250,  5,  9, 0},  // Stave
    { 34, kWeaponClassPole,   280,  6, 10, 1},  // Sickle
    { 35, kWeaponClassBlunt,  250,  5,  7, 0},  // Club
    { 36, kWeaponClassBlunt,  250,  5,  7, 1},  // Flail
    { 37, kWeaponClassBow,    360,  5, 12, 0},  // Short Bow
    { 38, kWeaponClassBlunt,  290,  9, 15, 1},  // Battle Axe
    { 39, kWeaponClassBlunt,  250,  6, 15, 1},  // Hand Axe
    { 40, kWeaponClassPole,   300, 11, 10, 1},  // Glaive
    { 41, kWeaponClassPole,   280,  5, 10, 1},  // Spear
    { 42, kWeaponClassBlunt,  250,  7, 10, 1},  // War Hammer
    { 43, kWeaponClassBlunt,  250,  7, 10, 1},  // Mace
    { 47, kWeaponClassBow,    420,  6, 12, 0},  // Long Bow
    {166, kWeaponClassDagger, 250,  3,  9, 1},  // Holy Dagger
    {169, kWeaponClassDagger, 250,  3,  9, 1},  // Blood Dagger
    {188, kWeaponClassBlunt,  250,  6, 15, 1},  // Dwarven Hand Axe
    {191, kWeaponClassBlunt,  250,  6, 15, 1},  // Amber Axe
    {193, kWeaponClassSword,  250, 12,  9, 1},  // Flaming Sword
    {195, kWeaponClassBlunt,  290, 13, 20, 1},  // Frost Axe
    {196, kWeaponClassPole,   300, 11, 10, 1},  // Neptune's Trident
    {216, kWeaponClassPole,   250,  5,  9, 0},  // Poking Stick
    {223, kWeaponClassSword,  150,  8,  3, 1},  // Big Jack's Katana
    {232, kWeaponClassSword,  150,  8,  3, 1},  // Rune Sword
    {233, kWeaponClassBlunt,  250,  7, 10, 1},  // Royal Sceptre
};
static_assert(IdsBelow(kWeaponStatsRows, kHighestDefinedItemId + 1));

// The magic and poisoned variants of each base weapon (0 = none). A variant
// keeps its base's category, icon, weight, class and metal and is drawn
// with the base's pictures.
// base, durability, power, speed, silver, poison
constexpr ItemVariantRow kItemVariantRows[] = {
    { 1,  94,  95,  96,  97,  98},  // Katana
    {28,  99, 100, 101, 102, 103},  // Long Sword
    {29, 104, 105, 106, 107, 108},  // Broad Sword
    {30, 109, 110, 111, 112, 113},  // Scimitar
    {31, 114, 115, 116, 117, 118},  // Dagger
    {33, 119, 120, 121,   0,   0},  // Stave
    {34, 122, 123, 124, 125, 126},  // Sickle
    {35, 127, 128, 129,   0,   0},  // Club
    {36, 130, 131, 132,   0,   0},  // Flail
    {37, 133, 134, 135,   0,   0},  // Short Bow
    {38, 136, 137, 138, 139, 140},  // Battle Axe
    {39, 141, 142, 143, 144, 146},  // Hand Axe
    {40, 147, 148, 149, 150, 151},  // Glaive
    {41, 152, 153, 154, 155, 156},  // Spear
    {43, 157, 158, 159,   0,   0},  // Mace
    {42, 160, 161, 162,   0,   0},  // War Hammer
    {47, 163, 164, 165,   0,   0},  // Long Bow
};

}  // namespace

std::span<const ItemTypeRow> WeaponAndToolTypes() { return kWeaponAndToolRows; }
std::span<const WeaponStatsRow> WeaponStats() { return kWeaponStatsRows; }
std::span<const ItemVariantRow> ItemVariants() { return kItemVariantRows; }
