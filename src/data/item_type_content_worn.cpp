// Item types: everything worn but the weapons and hand tools (armour,
// clothing, hats, robes, jewellery, mounts) and the flags of some of them.
// The weapons are in item_type_content_weapons.cpp.
#include <cstdint>
#include <span>

#include "data/item_type_content.h"

namespace {
constexpr ItemTypeRow kWornRows[] = {
    // id, equip kind, category, icon, weight, colour
    {  2, kEquipHead,       kCategoryWizardHat,       61,  3,  0},  // Gray Wizard Hat
    {  4, kEquipTorso,      kCategoryShirt,            3,  1,  0},  // Gray Shirt
    {  5, kEquipTorso,      kCategoryShirt,            8,  1,  1},  // Light Blue Shirt
    {  6, kEquipTorso,      kCategoryShirt,            9,  1,  2},  // Red Shirt
    {  7, kEquipTorso,      kCategoryShirt,            4,  1,  3},  // Blue Shirt
    {  8, kEquipTorso,      kCategoryShirt,            5,  1,  4},  // Brown Shirt
    {  9, kEquipTorso,      kCategoryShirt,           10,  1,  5},  // Black Shirt
    { 10, kEquipTorso,      kCategoryShirt,            7,  1,  6},  // Green Shirt
    { 11, kEquipTorso,      kCategoryShirt,            6,  1,  7},  // Purple Shirt
    { 12, kEquipLegs,       kCategoryPants,           11,  1,  0},  // Gray Pants
    { 13, kEquipLegs,       kCategoryPants,           16,  1,  1},  // Light Blue Pants
    { 14, kEquipLegs,       kCategoryPants,           17,  1,  2},  // Red Pants
    { 15, kEquipLegs,       kCategoryPants,           12,  1,  3},  // Blue Pants
    { 16, kEquipLegs,       kCategoryPants,           13,  1,  4},  // Brown Pants
    { 17, kEquipLegs,       kCategoryPants,           18,  1,  5},  // Black Pants
    { 18, kEquipLegs,       kCategoryPants,           15,  1,  6},  // Green Pants
    { 19, kEquipLegs,       kCategoryPants,           14,  1,  7},  // Purple Pants
    { 20, kEquipTorso,      kCategoryRobe,            19,  2,  0},  // Gray Robe
    { 21, kEquipTorso,      kCategoryRobe,            24,  2,  1},  // Light Blue Robe
    { 22, kEquipTorso,      kCategoryRobe,            25,  2,  2},  // Red Robe
    { 23, kEquipTorso,      kCategoryRobe,            20,  2,  3},  // Blue Robe
    { 24, kEquipTorso,      kCategoryRobe,            21,  2,  4},  // Brown Robe
    { 25, kEquipTorso,      kCategoryRobe,            26,  2,  5},  // Black Robe
    { 26, kEquipTorso,      kCategoryRobe,            23,  2,  6},  // Green Robe
    { 27, kEquipTorso,      kCategoryRobe,            22,  2,  7},  // Purple Robe
    { 32, kEquipHead,       kCategoryWizardHat,       69,  3,  2},  // Red Wizard Hat
    { 48, kEquipTorso,      kCategoryArmour,          43, 30,  0},  // Plate Breast
    { 49, kEquipHead,       kCategoryWizardHat,       62,  3,  3},  // Blue Wizard Hat
    { 50, kEquipHead,       kCategoryWizardHat,       63,  3,  4},  // Brown Wizard Hat
    { 51, kEquipHead,       kCategoryWizardHat,       66,  3,  7},  // Purple Wizard Hat
    { 55, kEquipHead,       kCategoryWizardHat,       67,  3,  6},  // Green Wizard Hat
    { 56, kEquipHead,       kCategoryWizardHat,       68,  3,  1},  // Light Blue Wizard Hat
    { 57, kEquipTorso,      kCategoryArmour,          56, 35,  5},  // Black Plate Breast
    { 58, kEquipTorso,      kCategoryArmour,          45, 20,  0},  // Chain Breast
    { 59, kEquipTorso,      kCategoryShirt,           65,  1,  8},  // Yellow Shirt
    { 60, kEquipTorso,      kCategoryRobe,            72,  2,  8},  // Yellow Robe
    { 61, kEquipLegs,       kCategoryPants,           64,  1,  8},  // Yellow Pants
    { 62, kEquipLegs,       kCategoryArmour,          84, 30,  0},  // Plate Legs
    { 63, kEquipLegs,       kCategoryArmour,          85, 33,  5},  // Black Plate Legs
    { 64, kEquipShieldHand, kCategoryArmour,          86, 20,  0},  // Metal Shield
    { 65, kEquipHead,       kCategoryWizardHat,       70,  3,  5},  // Black Wizard Hat
    { 66, kEquipFeet,       kCategoryBoots,           48,  4,  1},  // Pair of Light Blue Boots
    { 67, kEquipFeet,       kCategoryBoots,           49,  4,  2},  // Pair of Red Boots
    { 68, kEquipFeet,       kCategoryBoots,           50,  4,  3},  // Pair of Blue Boots
    { 69, kEquipFeet,       kCategoryBoots,           51,  4,  4},  // Pair of Brown Boots
    { 70, kEquipFeet,       kCategoryBoots,           52,  4,  5},  // Pair of Black Boots
    { 71, kEquipFeet,       kCategoryBoots,           53,  4,  6},  // Pair of Green Boots
    { 72, kEquipFeet,       kCategoryBoots,           54,  4,  7},  // Pair of Purple Boots
    { 73, kEquipFeet,       kCategoryBoots,           55,  4,  8},  // Pair of Yellow Boots
    { 74, kEquipHead,       kCategoryArmour,          79, 10,  0},  // Open Plate Helmet
    { 75, kEquipHands,      kCategoryArmour,          77,  6,  0},  // Plate Gauntlets
    { 78, kEquipHead,       kCategoryArmour,          80, 14,  0},  // Slotted Plate Helmet
    { 79, kEquipHead,       kCategoryArmour,          81, 20,  0},  // Closed Plate Helmet
    { 80, kEquipHead,       kCategoryArmour,          82, 15,  0},  // Viking Helmet
    { 81, kEquipHead,       kCategoryArmour,          83,  7,  0},  // Chain Mail Coif
    { 82, kEquipShieldHand, kCategoryArmour,          87, 10,  0},  // Wooden Shield
    { 83, kEquipLegs,       kCategoryArmour,          90, 20,  0},  // Chain Mail Legs
    { 84, kEquipArms,       kCategoryArmour,          91, 15,  0},  // Chain Mail Arms
    { 85, kEquipArms,       kCategoryArmour,          99, 22,  0},  // Plate Arms
    { 86, kEquipArms,       kCategoryArmour,          94, 28,  0},  // Black Plate Arms
    { 87, kEquipHands,      kCategoryArmour,          92,  4,  0},  // Chain Mail Gloves
    { 88, kEquipHands,      kCategoryArmour,          95, 10,  0},  // Black Plate Gauntlets
    { 89, kEquipHead,       kCategoryArmour,          93, 12,  0},  // Black Open Plate Helmet
    { 90, kEquipHead,       kCategoryArmour,          96, 14,  0},  // Black Slotted Plate Helmet
    { 91, kEquipHead,       kCategoryArmour,          97, 20,  0},  // Black Closed Plate Helmet
    { 92, kEquipHead,       kCategoryArmour,          98, 15,  0},  // Black Viking Helmet
    { 93, kEquipHead,       kCategoryWizardHat,       71,  3,  8},  // Yellow Wizard Hat
    {167, kEquipTorso,      kCategorySpecialRobe,      0,  2,  9},  // GM Robe
    {170, kEquipTorso,      kCategoryMagicRobe,       19,  2,  0},  // Gray Robe of Protection
    {171, kEquipTorso,      kCategoryMagicRobe,       24,  2,  1},  // Light Blue Robe of Protection
    {172, kEquipTorso,      kCategoryMagicRobe,       25,  2,  2},  // Red Robe of Protection
    {173, kEquipTorso,      kCategoryMagicRobe,       20,  2,  3},  // Blue Robe of Protection
    {174, kEquipTorso,      kCategoryMagicRobe,       21,  2,  4},  // Brown Robe of Protection
    {175, kEquipTorso,      kCategoryMagicRobe,       26,  2,  5},  // Black Robe of Protection
    {176, kEquipTorso,      kCategoryMagicRobe,       23,  2,  6},  // Green Robe of Protection
    {177, kEquipTorso,      kCategoryMagicRobe,       22,  2,  7},  // Purple Robe of Protection
    {178, kEquipTorso,      kCategoryMagicRobe,       72,  2,  8},  // Yellow Robe of Protection
    {179, kEquipTorso,      kCategoryMagicRobe,       19,  2,  0},  // Gray Robe of Resistance
    {180, kEquipTorso,      kCategoryMagicRobe,       24,  2,  1},  // Light Blue Robe of Resistance
    {181, kEquipTorso,      kCategoryMagicRobe,       25,  2,  2},  // Red Robe of Resistance
    {182, kEquipTorso,      kCategoryMagicRobe,       20,  2,  3},  // Blue Robe of Resistance
    {183, kEquipTorso,      kCategoryMagicRobe,       21,  2,  4},  // Brown Robe of Resistance
    {184, kEquipTorso,      kCategoryMagicRobe,       26,  2,  5},  // Black Robe of Resistance
    {185, kEquipTorso,      kCategoryMagicRobe,       23,  2,  6},  // Green Robe of Resistance
    {186, kEquipTorso,      kCategoryMagicRobe,       22,  2,  7},  // Purple Robe of Resistance
    {187, kEquipTorso,      kCategoryMagicRobe,       72,  2,  8},  // Yellow Robe of Resistance
    {197, kEquipTorso,      kCategoryRoyalRobe,      116,  2,  9},  // Royal Robe
    {198, kEquipHead,       kCategoryJesterHat,      117,  3,  0},  // Gray Jester Hat
    {199, kEquipHead,       kCategoryJesterHat,      118,  3,  1},  // Light Blue Jester Hat
    {200, kEquipHead,       kCategoryJesterHat,      119,  3,  2},  // Red Jester Hat
    {201, kEquipHead,       kCategoryJesterHat,      120,  3,  3},  // Blue Jester Hat
    {202, kEquipHead,       kCategoryJesterHat,      121,  3,  4},  // Brown Jester Hat
    {203, kEquipHead,       kCategoryJesterHat,      122,  3,  5},  // Black Jester Hat
    {204, kEquipHead,       kCategoryJesterHat,      123,  3,  6},  // Green Jester Hat
    {205, kEquipHead,       kCategoryJesterHat,      124,  3,  7},  // Purple Jester Hat
    {206, kEquipHead,       kCategoryJesterHat,      125,  3,  8},  // Yellow Jester Hat
    {207, kEquipHead,       kCategoryCrown,          126,  3,  9},  // Gold Crown
    {208, kEquipTorso,      kCategoryArmour,         154, 30,  2},  // Burning Plate Breast
    {209, kEquipLegs,       kCategoryArmour,         153, 30,  2},  // Burning Plate Legs
    {210, kEquipArms,       kCategoryArmour,         151, 22,  2},  // Burning Plate Arms
    {211, kEquipHead,       kCategoryArmour,         150, 10,  2},  // Burning Plate Helmet
    {212, kEquipHands,      kCategoryArmour,         152,  6,  2},  // Burning Plate Gauntlets
    {213, kEquipShieldHand, kCategoryArmour,         148, 20,  2},  // Burning Metal Shield
    {214, kEquipShieldHand, kCategoryArmour,           0, 20,  5},  // Black Metal Shield
    {215, kEquipTorso,      kCategoryWhiteRobe,        0,  2,  0},  // White Robe
    {217, kEquipFeet,       kCategoryBoots,          155,  4,  9},  // Pair of Gray Boots
    {224, kEquipHead,       kCategoryCrown,          126,  3,  6},  // Champion's Crown
    {225, kEquipHead,       kCategoryCrown,          126,  3,  5},  // Second Place Crown
    {226, kEquipHead,       kCategoryCrown,          126,  3,  2},  // Third Place Crown
    {227, kEquipHead,       kCategoryArmour,           0, 10,  1},  // Blue Closed Plate Helmet
    {228, kEquipTorso,      kCategoryArmour,           0, 30,  1},  // Blue Plate Breast
    {229, kEquipLegs,       kCategoryArmour,           0, 30,  1},  // Blue Plate Legs
    {230, kEquipArms,       kCategoryArmour,           0, 22,  1},  // Blue Plate Arms
    {231, kEquipHands,      kCategoryArmour,           0,  6,  1},  // Blue Plate Gauntlets
    {234, kEquipTorso,      kCategoryLeatherArmour,    0,  9,  5},  // Black Leather Breast
    {235, kEquipTorso,      kCategoryLeatherArmour,    0, 15,  6},  // Green Leather Breast
    {236, kEquipTorso,      kCategoryLeatherArmour,    0, 15,  7},  // Purple Leather Breast
    {237, kEquipTorso,      kCategoryLeatherArmour,    0, 15,  8},  // Yellow Leather Breast
    {238, kEquipTorso,      kCategoryLeatherArmour,    0, 15,  1},  // Blue Leather Breast
    {239, kEquipLegs,       kCategoryLeatherArmour,    0, 11,  5},  // Black Leather Legs
    {240, kEquipLegs,       kCategoryLeatherArmour,    0, 11,  6},  // Green Leather Legs
    {241, kEquipLegs,       kCategoryLeatherArmour,    0, 11,  7},  // Purple Leather Legs
    {242, kEquipLegs,       kCategoryLeatherArmour,    0, 11,  8},  // Yellow Leather Legs
    {243, kEquipLegs,       kCategoryLeatherArmour,    0, 11,  1},  // Blue Leather Legs
    {244, kEquipArms,       kCategoryLeatherArmour,    0,  8,  5},  // Black Leather Arms
    {245, kEquipArms,       kCategoryLeatherArmour,    0,  8,  6},  // Green Leather Arms
    {246, kEquipArms,       kCategoryLeatherArmour,    0,  8,  7},  // Purple Leather Arms
    {247, kEquipArms,       kCategoryLeatherArmour,    0,  8,  8},  // Yellow Leather Arms
    {248, kEquipArms,       kCategoryLeatherArmour,    0,  8,  1},  // Blue Leather Arms
    {249, kEquipTorso,      kCategoryLeatherArmour,   44,  9,  4},  // Leather Breast
    {250, kEquipLegs,       kCategoryLeatherArmour,  100, 11,  4},  // Leather Legs
    {251, kEquipArms,       kCategoryLeatherArmour,   57,  8,  4},  // Leather Arms
    {286, kEquipRing,       kCategoryMaterial,        73,  1,  9},  // Crystal Ring
    {287, kEquipRing,       kCategoryMaterial,        74,  1,  9},  // Platinum Ring
    {288, kEquipRing,       kCategoryMaterial,        75,  1,  9},  // Gold Ring
    {289, kEquipRing,       kCategoryMaterial,        76,  1,  9},  // Silver Ring
    {349, kEquipNeck,       kCategoryMaterial,        89,  1,  9},  // Silver Necklace
    {350, kEquipWaist,      kCategoryClothAndHide,    78,  2,  4},  // Leather Belt
    {422, kEquipRing,       kCategoryMaterial,       107,  1,  9},  // Dragon Stone Ring
    {423, kEquipRing,       kCategoryMaterial,       108,  1,  9},  // Elemental Ring
    {424, kEquipRing,       kCategoryMaterial,       109,  1,  9},  // Ring of Immunity
    {425, kEquipRing,       kCategoryMaterial,       110,  1,  9},  // Neptune's Ring
    {426, kEquipRing,       kCategoryMaterial,       111,  1,  9},  // Hades Ring
    {427, kEquipRing,       kCategoryMaterial,       112,  1,  9},  // Mana Ring
    {428, kEquipRing,       kCategoryMaterial,       113,  1,  9},  // Druid Ring
    {429, kEquipRing,       kCategoryMaterial,       114,  1,  9},  // Chaos Ring
    {430, kEquipRing,       kCategoryMagicRing,      115,  1,  9},  // Ring of Life
    {436, kEquipRing,       kCategoryMagicRing,      130,  1,  9},  // Ring of Lesser Heal
    {437, kEquipRing,       kCategoryMagicRing,      132,  1,  9},  // Ring of Lightning Bolt
    {438, kEquipRing,       kCategoryMagicRing,      131,  1,  9},  // Ring of Greater Heal
    {439, kEquipRing,       kCategoryProtectionRing, 127,  1,  9},  // Lesser Protection Ring
    {440, kEquipRing,       kCategoryProtectionRing, 128,  1,  9},  // Medium Protection Ring
    {441, kEquipRing,       kCategoryProtectionRing, 129,  1,  9},  // Greater Protection Ring
    {442, kEquipRing,       kCategoryMagicRing,      134,  1,  9},  // Ring of Remove Curse
    {525, kEquipMount,      kCategoryMount,            0,  1,  9},  // Charm of Speed
    {526, kEquipMount,      kCategoryMount,            0,  1,  9},  // Talisman of Speed
    {527, kEquipMount,      kCategoryMount,            0,  1,  9},  // Fast Horse
    {528, kEquipMount,      kCategoryMount,            0,  1,  9},  // Very Fast Horse
    {529, kEquipMount,      kCategoryMount,            0,  1,  9},  // Magic Mount 1
    {530, kEquipMount,      kCategoryMount,            0,  1,  9},  // Magic Mount 2
    {531, kEquipMount,      kCategoryMount,            0,  1,  9},  // Magic Mount 3
    {532, kEquipMount,      kCategoryMount,            0,  1,  9},  // Magic Mount 4
    {533, kEquipMount,      kCategoryMount,            0,  1,  9},  // GM Horse
    {579, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Discretion Ring
    {591, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Broken Strength Ring
    {592, kEquipRing,       kCategoryMagicRing,      137,  1,  9},  // Ring of Stealth
    {596, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Broken Brute Strength Ring
    {597, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Broken Lesser Mana Ring
    {598, kEquipRing,       kCategoryMagicRing,      141,  1,  9},  // Ring of Shadow
    {773, kEquipNeck,       kCategoryMaterial,       156,  1,  9},  // Gold Medal
    {774, kEquipNeck,       kCategoryMaterial,       157,  1,  9},  // Silver Medal
    {775, kEquipNeck,       kCategoryMaterial,       158,  1,  9},  // Bronze Medal
    {778, kEquipNeck,       kCategoryMaterial,       147,  1,  9},  // Jade Amulet
    {786, kEquipRing,       kCategoryMaterial,         0,  1,  9},  // Ring of Insight
    {794, kEquipTorso,      kCategoryRobe,             0,  2, 10},  // Orange Robe
    {811, kEquipTorso,      kCategoryRobe,             0,  2, 11},  // Sandy Brown Robe
    {812, kEquipTorso,      kCategoryMagicRobe,        0,  2, 11},  // Sandy Brown Robe of Protection
    {813, kEquipTorso,      kCategoryMagicRobe,        0,  2, 11},  // Sandy Brown Robe of Resistance
    {814, kEquipTorso,      kCategoryRobe,             0,  2, 12},  // Slate Robe
    {815, kEquipTorso,      kCategoryMagicRobe,        0,  2, 12},  // Slate Robe of Protection
    {816, kEquipTorso,      kCategoryMagicRobe,        0,  2, 12},  // Slate Robe of Resistance
    {817, kEquipTorso,      kCategoryRobe,             0,  2, 13},  // Lotus Robe
    {818, kEquipTorso,      kCategoryMagicRobe,        0,  2, 13},  // Lotus Robe of Protection
    {819, kEquipTorso,      kCategoryMagicRobe,        0,  2, 13},  // Lotus Robe of Resistance
    {820, kEquipTorso,      kCategoryRobe,             0,  2, 14},  // Copper Robe
    {821, kEquipTorso,      kCategoryMagicRobe,        0,  2, 14},  // Copper Robe of Protection
    {822, kEquipTorso,      kCategoryMagicRobe,        0,  2, 14},  // Copper Robe of Resistance
    {823, kEquipTorso,      kCategoryRobe,             0,  2, 15},  // Dark Jade Robe
    {824, kEquipTorso,      kCategoryMagicRobe,        0,  2, 15},  // Dark Jade Robe of Protection
    {825, kEquipTorso,      kCategoryMagicRobe,        0,  2, 15},  // Dark Jade Robe of Resistance
    {826, kEquipTorso,      kCategoryRobe,             0,  2, 16},  // Jam Robe
    {827, kEquipTorso,      kCategoryMagicRobe,        0,  2, 16},  // Jam Robe of Protection
    {828, kEquipTorso,      kCategoryMagicRobe,        0,  2, 16},  // Jam Robe of Resistance
    {829, kEquipTorso,      kCategoryRobe,             0,  2, 17},  // Peach Robe
    {830, kEquipTorso,      kCategoryMagicRobe,        0,  2, 17},  // Peach Robe of Protection
    {831, kEquipTorso,      kCategoryMagicRobe,        0,  2, 17},  // Peach Robe of Resistance
    {832, kEquipTorso,      kCategoryRobe,             0,  2, 18},  // Hibiscus Robe
    {833, kEquipTorso,      kCategoryMagicRobe,        0,  2, 18},  // Hibiscus Robe of Protection
    {834, kEquipTorso,      kCategoryMagicRobe,        0,  2, 18},  // Hibiscus Robe of Resistance
    {835, kEquipTorso,      kCategoryRobe,             0,  2, 19},  // Plum Robe
    {836, kEquipTorso,      kCategoryMagicRobe,        0,  2, 19},  // Plum Robe of Protection
    {837, kEquipTorso,      kCategoryMagicRobe,        0,  2, 19},  // Plum Robe of Resistance
    {838, kEquipTorso,      kCategoryRobe,             0,  2, 20},  // Pearl Robe
    {839, kEquipTorso,      kCategoryMagicRobe,        0,  2, 20},  // Pearl Robe of Protection
    {840, kEquipTorso,      kCategoryMagicRobe,        0,  2, 20},  // Pearl Robe of Resistance
    {841, kEquipTorso,      kCategoryRobe,             0,  2, 21},  // Aqua Robe
    {842, kEquipTorso,      kCategoryMagicRobe,        0,  2, 21},  // Aqua Robe of Protection
    {843, kEquipTorso,      kCategoryMagicRobe,        0,  2, 21},  // Aqua Robe of Resistance
    {844, kEquipTorso,      kCategoryRobe,             0,  2, 31},  // Lavender Robe
    {845, kEquipTorso,      kCategoryMagicRobe,        0,  2, 31},  // Lavender Robe of Protection
    {846, kEquipTorso,      kCategoryMagicRobe,        0,  2, 31},  // Lavender Robe of Resistance
    {847, kEquipTorso,      kCategoryRobe,             0,  2, 22},  // Violet Robe
    {848, kEquipTorso,      kCategoryMagicRobe,        0,  2, 22},  // Violet Robe of Protection
    {849, kEquipTorso,      kCategoryMagicRobe,        0,  2, 22},  // Violet Robe of Resistance
    {850, kEquipTorso,      kCategoryRobe,             0,  2, 23},  // Indigo Robe
    {851, kEquipTorso,      kCategoryMagicRobe,        0,  2, 23},  // Indigo Robe of Protection
    {852, kEquipTorso,      kCategoryMagicRobe,        0,  2, 23},  // Indigo Robe of Resistance
    {853, kEquipTorso,      kCategoryRobe,             0,  2, 24},  // Amethyst Robe
    {854, kEquipTorso,      kCategoryMagicRobe,        0,  2, 24},  // Amethyst Robe of Protection
    {855, kEquipTorso,      kCategoryMagicRobe,        0,  2, 24},  // Amethyst Robe of Resistance
    {856, kEquipTorso,      kCategoryRobe,             0,  2, 25},  // University Robe
    {857, kEquipTorso,      kCategoryMagicRobe,        0,  2, 25},  // University Robe of Protection
    {858, kEquipTorso,      kCategoryMagicRobe,        0,  2, 25},  // University Robe of Resistance
    {859, kEquipTorso,      kCategoryRobe,             0,  2, 26},  // Cobalt Robe
    {860, kEquipTorso,      kCategoryMagicRobe,        0,  2, 26},  // Cobalt Robe of Protection
    {861, kEquipTorso,      kCategoryMagicRobe,        0,  2, 26},  // Cobalt Robe of Resistance
    {862, kEquipTorso,      kCategoryRobe,             0,  2, 27},  // Marali Moss Robe
    {863, kEquipTorso,      kCategoryMagicRobe,        0,  2, 27},  // Marali Moss Robe of Protection
    {864, kEquipTorso,      kCategoryMagicRobe,        0,  2, 27},  // Marali Moss Robe of Resistance
    {865, kEquipTorso,      kCategoryRobe,             0,  2, 28},  // Olive Robe
    {866, kEquipTorso,      kCategoryMagicRobe,        0,  2, 28},  // Olive Robe of Protection
    {867, kEquipTorso,      kCategoryMagicRobe,        0,  2, 28},  // Olive Robe of Resistance
    {868, kEquipTorso,      kCategoryRobe,             0,  2, 29},  // Welif Pine Robe
    {869, kEquipTorso,      kCategoryMagicRobe,        0,  2, 29},  // Welif Pine Robe of Protection
    {870, kEquipTorso,      kCategoryMagicRobe,        0,  2, 29},  // Welif Pine Robe of Resistance
    {871, kEquipTorso,      kCategoryRobe,             0,  2, 30},  // Mharine Robe
    {872, kEquipTorso,      kCategoryMagicRobe,        0,  2, 30},  // Mharine Robe of Protection
    {873, kEquipTorso,      kCategoryMagicRobe,        0,  2, 30},  // Mharine Robe of Resistance
    {874, kEquipTorso,      kCategoryMagicRobe,        0,  2, 10},  // Orange Robe of Protection
    {875, kEquipTorso,      kCategoryMagicRobe,        0,  2, 10},  // Orange Robe of Resistance
    {946, kEquipRing,       kCategoryMagicRing,      135,  1,  9},  // Ring of Strength
    {947, kEquipRing,       kCategoryMagicRing,      138,  1,  9},  // Ring of Brute Strength
    {948, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Lesser Meditation Ring
    {949, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Medium Meditation Ring
    {950, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Greater Meditation Ring
    {951, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Beast Mastery
    {952, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Feral Might
    {953, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Primal Dominance
    {954, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Lesser Amplification Ring
    {955, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Medium Amplification Ring
    {956, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Greater Amplification Ring
    {957, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Lesser Restoration Ring
    {958, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Medium Restoration Ring
    {959, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Greater Restoration Ring
    {960, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Sharpness
    {961, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Piercing
    {962, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Shattering
    {963, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Lesser Haste
    {964, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Medium Haste
    {965, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Greater Haste
    {966, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Vicious Strikes
    {967, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Deadly Strikes
    {968, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Assassination
    {969, kEquipRing,       kCategoryProtectionRing,   0,  1,  9},  // Lesser Vitality Ring
    {970, kEquipRing,       kCategoryProtectionRing,   0,  1,  9},  // Medium Vitality Ring
    {971, kEquipRing,       kCategoryProtectionRing,   0,  1,  9},  // Greater Vitality Ring
    {972, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Lesser Mana
    {973, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Medium Mana
    {974, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Ring of Greater Mana
    {975, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Lesser Endurance Ring
    {976, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Medium Endurance Ring
    {977, kEquipRing,       kCategoryMagicRing,        0,  1,  9},  // Greater Endurance Ring
    {984, kEquipNeck,       kCategoryCharm,          142,  1,  9},  // Charm of Undead Cleansing
    {985, kEquipNeck,       kCategoryCharm,          144,  1,  9},  // Charm of Swiftness
    {986, kEquipNeck,       kCategoryCharm,          145,  1,  9},  // Charm of Loyalty
    {987, kEquipNeck,       kCategoryCharm,          146,  1,  9},  // Charm of Purity
};
static_assert(IdsBelow(kWornRows, kHighestDefinedItemId + 1));

// Worn types made of metal (the metal weapons are marked in their statistics).
constexpr uint16_t kMetalArmourIdRows[] = {
    48, 57, 58, 62, 63, 64, 74, 75, 78, 79, 80, 81,
    83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 208, 209,
    210, 211, 212, 213, 214, 227, 229, 230, 231,
};

// Silver jewellery; the Silver variants of the weapons are silver as well.
constexpr uint16_t kSilverItemIdRows[] = {
    289,  // Silver Ring
    349,  // Silver Necklace
};

// Rings that grant a spell while worn in a ring slot.
// item, spell
constexpr GrantedSpellRow kGrantedSpellRows[] = {
    {430, 369},  // Ring of Life grants Resurrect
    {436, 312},  // Ring of Lesser Heal grants Lesser Heal
    {437, 331},  // Ring of Lightning Bolt grants Lightning Bolt
    {438, 328},  // Ring of Greater Heal grants Greater Heal
    {442, 435},  // Ring of Remove Curse grants Remove Curse
};

}  // namespace

std::span<const ItemTypeRow> WornTypes() { return kWornRows; }
std::span<const uint16_t> MetalArmourIds() { return kMetalArmourIdRows; }
std::span<const uint16_t> SilverItemIds() { return kSilverItemIdRows; }
std::span<const GrantedSpellRow> GrantedSpells() { return kGrantedSpellRows; }
