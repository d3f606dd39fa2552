#pragma once
// What kind of thing each item picture of the windows shows, read from the
// client's item table: the icons of the character window (one per icon
// cell) and the use buttons of the inventory (one per button picture).
#include <array>
#include <cstdint>

#include "data/layout_rects.h"

enum class ItemLook : uint8_t {
    kGoods,  // a sack: materials and whatever else has no look of its own
    kBlade,
    kAxe,
    kBlunt,    // clubs, flails, maces and hammers
    kPolearm,  // staves, spears, glaives, poles and the trident
    kBow,
    kTool,
    kHelmet,
    kHat,
    kCrown,
    kBreastplate,
    kShirt,
    kRobe,
    kLegs,
    kShield,
    kBoots,
    kArms,
    kGloves,
    kRing,
    kNecklace,  // necklaces, amulets, medals and charms
    kBelt,
    kMount,
    kBottle,  // potions, drinks and dyes
    kFood,
    kFish,  // raw food
    kHerb,  // reagents
    kScroll,
    kGem,  // orbs, crystals and curios
};

// A picture's look and the colour index of the item it stands for (the
// worn items' tint presets; 0 or 9 keep the look's own colours).
struct ItemPictureLook {
    ItemLook look = ItemLook::kGoods;
    uint8_t colour = 0;
};

// The look of an item type; ids without a record read as goods.
ItemPictureLook LookOfItem(int itemId);

// Per icon cell: the look most of the worn items drawn with it share (of
// all items when none is worn), in the colour of the first of them; a cell
// no item names shows goods. Reads the item table, which must be built.
std::array<ItemPictureLook, kIconGridCount> IconLooks();

// Per button picture: the family look (a blade for the weapons, a
// breastplate for armour, a shirt for clothes, else the look itself) most
// usable items whose use button it is share, and whether it is the worn
// picture (the one after an item's own); `used` is false for the pictures
// no item's use button names.
struct UseButtonLook {
    bool used = false;
    bool worn = false;
    ItemLook look = ItemLook::kGoods;
};
std::array<UseButtonLook, kButtonStripCount> UseButtonLooks();
