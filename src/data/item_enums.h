// The small enumerations of the item type record. The record keeps them as
// plain bytes and words (the values arrive from and go to the server as such),
// so these are unscoped enums that compare directly with the fields.
#pragma once

#include <cstdint>

// Where an item is worn (ItemType::equipKind). The equip rules put an item
// of kind k into equipment slot k; rings go to slot 8 or 9.
enum EquipKind : uint8_t {
    kEquipNone = 0,
    kEquipWeaponHand = 1,  // weapons and hand tools
    kEquipHead = 2,
    kEquipTorso = 3,
    kEquipLegs = 4,
    kEquipShieldHand = 5,
    kEquipFeet = 6,
    kEquipArms = 7,
    kEquipRing = 8,
    // 9 is the second ring slot, never an equip kind.
    kEquipNeck = 10,
    kEquipHands = 11,
    kEquipWaist = 12,
    kEquipMount = 13,  // horses and charms of speed: used, never equipped
    // Only an input of DefineItemType: a weapon held in both hands, stored
    // as kEquipWeaponHand with twoHanded 1.
    kEquipBothHands = 14,
};

// The weapon class a special attack asks for (ItemType::weaponClass).
enum WeaponClass : uint8_t {
    kWeaponClassNone = 0,
    kWeaponClassBlunt = 1,   // clubs, flails, maces, hammers, axes, the sceptre
    kWeaponClassSword = 2,
    kWeaponClassDagger = 3,
    kWeaponClassPole = 4,    // staves, sickles, glaives, spears, the trident, the poking stick
    kWeaponClassBow = 5,
};

// What kind of thing an item type is (ItemType::category). The values
// marked "unused" are tested by a predicate but carried by no item type.
enum ItemCategory : uint16_t {
    kCategoryNone = 0,
    kCategoryMaterial = 1,  // also plain rings, necklaces and medals
    kCategoryRawFood = 2,
    kCategoryCookedFood = 3,
    kCategoryClothing = 4,         // unused
    kCategoryClothingUnused = 5,   // unused
    kCategoryRobe = 6,
    kCategoryShirt = 7,
    kCategoryPants = 8,
    kCategoryMiningAxe = 9,
    kCategoryWoodworkingTools = 10,
    kCategoryTinkeringTools = 11,
    kCategoryWeapon = 12,
    kCategoryChoppingWeapon = 13,  // also chops wood
    kCategoryFishingPole = 14,
    kCategoryPotion = 15,  // also the class books and the skintone potions
    kCategoryArmour = 16,  // metal armour and every shield
    kCategoryLeatherArmour = 17,
    kCategoryBoots = 18,
    kCategoryReagent = 19,
    kCategorySpell = 20,
    kCategoryClothAndHide = 21,  // cloth, hide and belt
    kCategoryBlacksmithHammer = 22,
    kCategoryCarvingKnife = 23,
    kCategoryWineAndSpirits = 25,
    kCategoryBow = 26,
    kCategoryWeaponUnused = 27,  // unused
    kCategoryWizardHat = 28,
    kCategoryHandAxe = 29,  // chops wood; worn in the weapon hand, yet no weapon
    kCategoryUnused30 = 30,
    kCategoryFood = 31,  // baked goods, fruit, eggs, sweets
    kCategorySextant = 32,
    kCategoryUnused33 = 33,
    kCategoryShears = 34,
    kCategoryBandage = 35,
    kCategoryOrb = 36,
    kCategoryScroll = 37,  // ids 4000 to 4999
    kCategorySpecialRobe = 38,  // the GM robe
    kCategoryCrystal = 39,
    kCategoryRoyalRobe = 40,
    kCategoryJesterHat = 41,
    kCategoryCrown = 42,
    kCategoryMagicRobe = 43,  // robes of protection and of resistance
    kCategoryMagicRing = 44,
    kCategoryProtectionRing = 45,
    kCategoryDye = 46,
    kCategoryMoonCurioThird = 47,
    kCategoryMoonCurio = 48,
    kCategoryMoonCurioFragment = 49,
    kCategoryMount = 50,
    kCategoryInfusedCrystal = 51,
    kCategoryEtherite = 52,  // etherite and its extraction
    kCategorySpecialAbility = 53,
    kCategoryWhiteRobe = 54,
    kCategoryCharm = 55,
    kCategoryAleAndMead = 58,
    kCategoryMilkAndWater = 59,  // milk, water and egg nog
    kCategoryBeer = 61,
    kCategoryElixirOfLove = 63,
    kCategoryElixirOfForgetfulness = 64,
    kCategoryElixirOfZimm = 65,
    kCategoryElixirOfSpirit = 66,
    kCategoryElixir = 67,
    kCategoryTea = 68,
    kCategoryMushroom = 383,  // the mushroom 681 alone; no predicate matches it
};

// The kind of a magic or poisoned variant (input of DefineItemVariant).
enum ItemVariantKind : uint8_t {
    kVariantSpeed = 1,
    kVariantPower = 2,
    kVariantDurability = 3,
    kVariantSilver = 4,
    kVariantPoison = 5,
};

// Tint indices (ItemType::colour): 0 to 8 the basic colours, 9 natural;
// 10 to 31 belong to the robe families. 0 and 9 are drawn untinted.
inline constexpr uint8_t kColourGray = 0;
inline constexpr uint8_t kColourNatural = 9;
