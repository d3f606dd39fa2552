/*
 * Answers what using an item does from constant tables, with no state that changes. Rings,
 * speeches and potions are found by scanning short lists, dyes by direct index. An id, category or
 * colour that is not listed gives a neutral result: 0 or an effect of kind kNone.
 */
#include "data/item_use_tables.h"

#include <array>
#include <cstddef>

#include "data/item_enums.h"

namespace {
// Families count from 1, because 0 is the answer for an item in no family.
struct RingFamily {
    uint16_t itemId;
    uint8_t family;
};
constexpr RingFamily kRingFamilies[] = {
    {946, 1},  {947, 1},                        // Ring of Strength, of Brute Strength
    {948, 2},  {949, 2},  {950, 2},             // Meditation Rings
    {972, 3},  {973, 3},  {974, 3},             // Rings of Mana
    {975, 4},  {976, 4},  {977, 4},             // Endurance Rings
    {954, 5},  {955, 5},  {956, 5},             // Amplification Rings
    {957, 6},  {958, 6},  {959, 6},             // Restoration Rings
    {969, 7},  {970, 7},  {971, 7},             // Vitality Rings
    {951, 8},  {952, 8},  {953, 8},             // Beast Mastery, Feral Might, Primal Dominance
    {960, 9},  {961, 9},  {962, 9},             // Sharpness, Piercing, Shattering
    {963, 10}, {964, 10}, {965, 10},            // Rings of Haste
    {966, 11}, {967, 11}, {968, 11},            // Vicious Strikes, Deadly Strikes, Assassination
    {439, 12}, {440, 12}, {441, 12},            // Protection Rings
    {579, 13}, {592, 13}, {598, 13},            // Discretion Ring, Ring of Stealth, of Shadow
};

// ConsumableEffectOf tests food, potion and dye first, so an entry here for one of those
// categories would never be reached.
struct Speech {
    uint16_t category;
    const char* text;
};
constexpr Speech kSpeeches[] = {
    {kCategoryWineAndSpirits, "*hiccup*"},
    {kCategoryAleAndMead, "*burp*"},
    {kCategoryMilkAndWater, "*Ahhhhhhh*"},
    {kCategoryBeer, "Go Buckeyes!"},
    {kCategoryElixirOfLove, "* <3 <3 <3 *"},
    {kCategoryElixirOfForgetfulness, "* Uh... Duhhhhh.... *"},
    {kCategoryElixirOfZimm, "* Zimm Boom Pop *"},
    {kCategoryElixirOfSpirit, "* KaPoooooow *"},
    {kCategoryElixir, "* Tingle *"},
    {kCategoryTea, "*sips*"},
};

// By colour 0 to 8.
constexpr std::array<uint8_t, 9> kDyeActions = {138, 110, 111, 112, 113, 114, 115, 116, 117};

// The distance between id and action varies (342 gives 34, but 282 gives 19), so each pair is
// listed.
struct Potion {
    uint16_t itemId;
    uint8_t action;
};
constexpr Potion kPotions[] = {
    {282, 19},  {283, 20},  {342, 34},  {343, 35},  {344, 36},  {345, 37},  {346, 38},
    {361, 53},  {362, 54},  {363, 55},  {364, 56},  {365, 57},  {366, 58},  {524, 129},
    {806, 77},  {884, 165}, {885, 166}, {886, 167}, {887, 168}, {888, 169},
};
}  // namespace

// Items 972 and 974 both give 3 and so share a family. Two unlisted items both give 0, so a caller
// comparing results must rule out 0 first.
int PairedSlotGroup(int32_t itemId) {
    for (const RingFamily& ring : kRingFamilies)
        if (ring.itemId == itemId) return ring.family;
    return 0;
}

// The speech points to a string literal, so it stays valid for the whole run and must not be
// freed.
ConsumableEffect ConsumableEffectOf(int category) {
    switch (category) {
        case kCategoryCookedFood:
        case kCategoryFood: return {ConsumableKind::kFood, ""};
        case kCategoryPotion: return {ConsumableKind::kPotion, ""};
        case kCategoryDye: return {ConsumableKind::kDye, ""};
        default: break;
    }
    for (const Speech& speech : kSpeeches)
        if (speech.category == category) return {ConsumableKind::kSpeech, speech.text};
    return {};
}

uint8_t DyeAction(int colour) {
    // The range is tested while the colour is still signed; after the cast a negative one would be
    // a huge index.
    if (colour < 0 || colour >= static_cast<int>(kDyeActions.size())) return 0;
    // Colours 1 to 8 give 110 to 117 in step, but colour 0 gives 138, so a plain sum would not do.
    return kDyeActions[static_cast<std::size_t>(colour)];
}

uint8_t PotionAction(int32_t itemId) {
    for (const Potion& potion : kPotions)
        if (potion.itemId == itemId) return potion.action;
    return 0;
}
