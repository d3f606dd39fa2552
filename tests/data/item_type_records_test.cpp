// Spot records of the built item type table: weapons, their variants with
// the rounded statistics, tools, clothing with and without dye, rings,
// spells, special abilities and the odd yields.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/item_type.h"

namespace {

// One recipe entry, count first and item id second, so {2, 372} means two of item 372. Both
// members are plain ints and the rows fill them by position, so a swapped pair would still compile
// and only show up as a failing test.
struct Ingredient {
    int count;
    int itemId;
};

// What a defined, non-weapon type carries unless the row says otherwise.
struct Expected {
    // Serves the reader and the failure output only. The test never compares it with the table, so
    // a misspelt name goes unnoticed.
    const char* name;
    // Does three jobs: it is the key passed to GetItemType, the expected baseType when a row gives
    // none, and the source of the generated test name. It therefore has to be unique among the
    // rows, because gtest rejects duplicate parameter names.
    int id;
    int equipKind = 0;
    int twoHanded = 0;
    int category = 0;
    int icon = 0;
    int weight = 0;
    // The default is 9, not 0, so a row that expects colour 0, such as Gray Shirt, has to say so.
    // Leaving it out would silently expect 9.
    int colour = 9;
    int weaponClass = 0;
    // The defaults for speed, power and durability also hold for equipped things without a weapon
    // class: Fishing Pole and Master Blacksmith Hammer have equipKind 1 but keep 5000, 3 and 20.
    // Rows that set weaponClass state all three themselves.
    int speed = 5000;
    int power = 3;
    int durability = 20;
    int metal = 0;
    int silver = 0;
    int magical = 0;
    int poison = 0;
    // Set in the Durability, Power, Speed and Silver rows. The poison rows leave it at 0 although
    // they name a baseType too, so a baseType that differs from the id does not imply the marker.
    int variantMarker = 0;
    int baseType = -1;  // -1: the id itself
    // Rows without a recipe keep 255 here, together with level 0, yield 0 and no ingredients. A
    // skill alone does not imply ingredients, though: Challenging Strike has a skill and a yield
    // but an empty list.
    int skill = 255;
    int minLevel = 0;
    // Usually 1 or more where there is a recipe. Lesser Amplification Ring is the exception: it
    // lists a skill, a level and four ingredients, yet expects 0.
    int yield = 0;
    // Order counts, because entry i is compared with slot i of the table. Keep the list within
    // kItemIngredientSlots, since the comparison stops there and further entries would not be
    // looked at.
    std::vector<Ingredient> ingredients = {};
    int grantedSpell = 0;
};

// gtest finds this through argument-dependent lookup, so it has to stay in the same namespace as
// Expected. Without it a failing row would be printed as raw bytes instead of, say, "96 Katana of
// Speed".
void PrintTo(const Expected& e, std::ostream* os) { *os << e.id << " " << e.name; }

// Designated initialisers must follow the declaration order of Expected, so moving a field there
// breaks these rows, while a new field with a default does not. A variant row repeats the full
// statistics of its base and changes one: against the Katana's 130, 10 and 6, Durability has 18
// for 6, Power has 20 for 10 and Speed has 86 for 130. Craftable magic variants take the base item
// first, then one of 599, 600 or 601, then material: ten of 372 for the metal ones, five of 278
// for the stave and the bow.
const Expected kSpotRecords[] = {
    // Weapons and tools.
    {.name = "Katana", .id = 1, .equipKind = 1, .category = 12, .icon = 1, .weight = 4, .weaponClass = 2,
     .speed = 130, .power = 10, .durability = 6, .metal = 1, .skill = 4, .minLevel = 5, .yield = 1,
     .ingredients = {{2, 372}, {1, 278}}},
    {.name = "Short Bow", .id = 37, .equipKind = 1, .twoHanded = 1, .category = 26, .icon = 102, .weight = 4,
     .weaponClass = 5, .speed = 360, .power = 5, .durability = 12, .skill = 31, .minLevel = 5, .yield = 1,
     .ingredients = {{2, 278}}},
    {.name = "Fishing Pole", .id = 3, .equipKind = 1, .category = 14, .icon = 2, .weight = 3, .skill = 31,
     .minLevel = 2, .yield = 1, .ingredients = {{1, 372}, {2, 278}, {1, 273}}},
    {.name = "Master Blacksmith Hammer", .id = 801, .equipKind = 1, .category = 22, .icon = 88, .weight = 4},
    // Magic variants: the statistics as the single-precision rule rounds them.
    {.name = "Katana of Durability", .id = 94, .equipKind = 1, .category = 12, .icon = 1, .weight = 4,
     .weaponClass = 2, .speed = 130, .power = 10, .durability = 18, .metal = 1, .magical = 1,
     .variantMarker = 1, .baseType = 1, .skill = 4, .minLevel = 10, .yield = 1,
     .ingredients = {{1, 1}, {1, 600}, {10, 372}}},
    {.name = "Katana of Power", .id = 95, .equipKind = 1, .category = 12, .icon = 1, .weight = 4,
     .weaponClass = 2, .speed = 130, .power = 20, .durability = 6, .metal = 1, .magical = 1,
     .variantMarker = 1, .baseType = 1, .skill = 4, .minLevel = 11, .yield = 1,
     .ingredients = {{1, 1}, {1, 599}, {10, 372}}},
    {.name = "Katana of Speed", .id = 96, .equipKind = 1, .category = 12, .icon = 1, .weight = 4,
     .weaponClass = 2, .speed = 86, .power = 10, .durability = 6, .metal = 1, .magical = 1,
     .variantMarker = 1, .baseType = 1, .skill = 4, .minLevel = 12, .yield = 1,
     .ingredients = {{1, 1}, {1, 601}, {10, 372}}},
    {.name = "Silver Katana", .id = 97, .equipKind = 1, .category = 12, .icon = 1, .weight = 4,
     .weaponClass = 2, .speed = 130, .power = 10, .durability = 6, .metal = 1, .silver = 1,
     .variantMarker = 1, .baseType = 1},
    {.name = "Long Sword of Speed", .id = 101, .equipKind = 1, .category = 12, .icon = 27, .weight = 6,
     .weaponClass = 2, .speed = 165, .power = 9, .durability = 6, .metal = 1, .magical = 1,
     .variantMarker = 1, .baseType = 28, .skill = 4, .minLevel = 12, .yield = 1,
     .ingredients = {{1, 28}, {1, 601}, {10, 372}}},
    {.name = "Poison Dagger", .id = 118, .equipKind = 1, .category = 12, .icon = 30, .weight = 1,
     .weaponClass = 3, .speed = 250, .power = 3, .durability = 5, .metal = 1, .poison = 1, .baseType = 31,
     .skill = 20, .minLevel = 1, .yield = 1, .ingredients = {{1, 31}, {1, 274}}},
    {.name = "Stave of Power", .id = 120, .equipKind = 1, .twoHanded = 1, .category = 12, .icon = 32,
     .weight = 4, .weaponClass = 4, .speed = 250, .power = 10, .durability = 9, .magical = 1,
     .variantMarker = 1, .baseType = 33, .skill = 31, .minLevel = 10, .yield = 1,
     .ingredients = {{1, 33}, {1, 599}, {5, 278}}},
    {.name = "Sickle of Speed", .id = 124, .equipKind = 1, .twoHanded = 1, .category = 13, .icon = 33,
     .weight = 6, .weaponClass = 4, .speed = 185, .power = 6, .durability = 10, .metal = 1, .magical = 1,
     .variantMarker = 1, .baseType = 34, .skill = 4, .minLevel = 12, .yield = 1,
     .ingredients = {{1, 34}, {1, 601}, {10, 372}}},
    {.name = "Short Bow of Speed", .id = 135, .equipKind = 1, .twoHanded = 1, .category = 26, .icon = 102,
     .weight = 4, .weaponClass = 5, .speed = 238, .power = 5, .durability = 12, .magical = 1,
     .variantMarker = 1, .baseType = 37, .skill = 31, .minLevel = 12, .yield = 1,
     .ingredients = {{1, 37}, {1, 601}, {5, 278}}},
    {.name = "Poison Battle Axe", .id = 140, .equipKind = 1, .category = 13, .icon = 37, .weight = 10,
     .weaponClass = 1, .speed = 290, .power = 9, .durability = 8, .metal = 1, .poison = 1, .baseType = 38,
     .skill = 20, .minLevel = 8, .yield = 1, .ingredients = {{1, 38}, {1, 274}}},
    {.name = "Hand Axe of Speed", .id = 143, .equipKind = 1, .category = 29, .icon = 38, .weight = 6,
     .weaponClass = 1, .speed = 165, .power = 6, .durability = 15, .metal = 1, .magical = 1,
     .variantMarker = 1, .baseType = 39},
    {.name = "Poison Hand Axe", .id = 146, .equipKind = 1, .category = 29, .icon = 38, .weight = 6,
     .weaponClass = 1, .speed = 250, .power = 6, .durability = 8, .metal = 1, .poison = 1, .baseType = 39,
     .skill = 20, .minLevel = 1, .yield = 1, .ingredients = {{1, 39}, {1, 274}}},
    // Clothing: the coloured members of a family take their dye last.
    {.name = "Gray Shirt", .id = 4, .equipKind = 3, .category = 7, .icon = 3, .weight = 1, .colour = 0,
     .skill = 27, .minLevel = 1, .yield = 1, .ingredients = {{1, 292}}},
    {.name = "Light Blue Shirt", .id = 5, .equipKind = 3, .category = 7, .icon = 8, .weight = 1, .colour = 1,
     .skill = 27, .minLevel = 1, .yield = 1, .ingredients = {{1, 292}, {1, 303}}},
    {.name = "Gray Wizard Hat", .id = 2, .equipKind = 2, .category = 28, .icon = 61, .weight = 3, .colour = 0,
     .skill = 27, .minLevel = 3, .yield = 1, .ingredients = {{2, 577}}},
    {.name = "Pair of Light Blue Boots", .id = 66, .equipKind = 6, .category = 18, .icon = 48, .weight = 4,
     .colour = 1, .skill = 27, .minLevel = 4, .yield = 1, .ingredients = {{1, 293}, {1, 303}}},
    // Brown, yet made without dye.
    {.name = "Pair of Brown Boots", .id = 69, .equipKind = 6, .category = 18, .icon = 51, .weight = 4,
     .colour = 4, .skill = 27, .minLevel = 4, .yield = 1, .ingredients = {{1, 293}}},
    {.name = "Pair of Gray Boots", .id = 217, .equipKind = 6, .category = 18, .icon = 155, .weight = 4,
     .skill = 27, .minLevel = 4, .yield = 1, .ingredients = {{1, 293}, {1, 671}}},
    {.name = "Yellow Robe of Protection", .id = 178, .equipKind = 3, .category = 43, .icon = 72, .weight = 2,
     .colour = 8, .skill = 27, .minLevel = 12, .yield = 1, .ingredients = {{1, 574}, {3, 577}, {1, 310}}},
    {.name = "Green Leather Breast", .id = 235, .equipKind = 3, .category = 17, .weight = 15, .colour = 6,
     .skill = 27, .minLevel = 25, .yield = 1, .ingredients = {{3, 293}, {5, 308}, {6, 292}}},
    {.name = "Orange Robe of Protection", .id = 874, .equipKind = 3, .category = 43, .weight = 2, .colour = 10},
    // Armour: metal, except the blue plate.
    {.name = "Plate Breast", .id = 48, .equipKind = 3, .category = 16, .icon = 43, .weight = 30, .colour = 0,
     .metal = 1, .skill = 4, .minLevel = 8, .yield = 1, .ingredients = {{12, 372}}},
    {.name = "Blue Plate Breast", .id = 228, .equipKind = 3, .category = 16, .weight = 30, .colour = 1},
    // Jewellery.
    {.name = "Ring of Lightning Bolt", .id = 437, .equipKind = 8, .category = 44, .icon = 132, .weight = 1,
     .skill = 7, .minLevel = 11, .yield = 1,
     .ingredients = {{10, 555}, {1, 558}, {1, 557}, {1, 576}, {110, 536}}, .grantedSpell = 331},
    {.name = "Silver Ring", .id = 289, .equipKind = 8, .category = 1, .icon = 76, .weight = 1, .silver = 1},
    {.name = "Silver Necklace", .id = 349, .equipKind = 10, .category = 1, .icon = 89, .weight = 1,
     .silver = 1},
    {.name = "Lesser Amplification Ring", .id = 954, .equipKind = 8, .category = 44, .weight = 1, .skill = 7,
     .minLevel = 9, .yield = 0, .ingredients = {{1, 893}, {1, 286}, {1, 558}, {90, 536}}},
    // Goods and the odd yields.
    {.name = "Ingot", .id = 372, .category = 1, .weight = 1, .skill = 4, .minLevel = 1, .yield = 3,
     .ingredients = {{1, 263}}},
    {.name = "Shaft", .id = 290, .category = 1, .weight = 1, .skill = 31, .minLevel = 5, .yield = 20,
     .ingredients = {{1, 278}}},
    {.name = "Bandage", .id = 259, .category = 35, .weight = 1, .skill = 27, .minLevel = 1, .yield = 10,
     .ingredients = {{1, 292}}},
    {.name = "Troll House Cookie", .id = 772, .category = 3, .weight = 1, .skill = 5, .minLevel = 11,
     .yield = 13, .ingredients = {{1, 383}, {1, 673}, {1, 767}, {1, 411}}},
    {.name = "Mandrake Cookie", .id = 709, .category = 31, .weight = 1, .skill = 5, .minLevel = 6,
     .yield = 12, .ingredients = {{6, 296}, {1, 383}, {1, 673}}},
    {.name = "Lock", .id = 347, .category = 1, .weight = 2, .skill = 29, .minLevel = 99, .yield = 1,
     .ingredients = {{1, 372}, {1, 273}}},
    {.name = "Mushroom", .id = 681, .category = 383, .weight = 1},
    {.name = "Red Moon Sturgeon", .id = 889, .category = 2, .icon = 1000, .weight = 3},
    {.name = "Bottle of Red Dye", .id = 304, .category = 46, .weight = 1, .colour = 2},
    // Spells and special abilities.
    {.name = "Lesser Heal", .id = 312, .category = 20, .skill = 13, .minLevel = 1, .yield = 1,
     .ingredients = {{1, 294}}},
    {.name = "Mass Heal", .id = 1006, .category = 20, .skill = 13, .minLevel = 10, .yield = 1,
     .ingredients = {{3, 294}, {1, 275}}},
    {.name = "Chaos", .id = 1011, .category = 20, .skill = 15, .minLevel = 26, .yield = 1,
     .ingredients = {{1, 295}, {1, 275}}},
    {.name = "Chaos Field", .id = 1501, .category = 20, .skill = 15, .minLevel = 26, .yield = 1,
     .ingredients = {{1, 295}, {1, 275}}},
    {.name = "Explosive Dust", .id = 2002, .category = 53, .skill = 25, .minLevel = 5, .yield = 1,
     .ingredients = {{1, 590}}},
    {.name = "Challenging Strike", .id = 2200, .category = 53, .skill = 23, .minLevel = 1, .yield = 1},
    {.name = "Swift Strides", .id = 2300, .category = 53, .colour = 0},
};

// Each row becomes a test of its own, so one wrong record fails by itself and can be run alone
// with a filter.
class ItemTypeRecords : public ::testing::TestWithParam<Expected> {
protected:
    // gtest runs this once before the first test of the suite, not once per row. The tests only
    // read the table afterwards, so the order of the rows does not matter, and a single filtered
    // row still finds the table built.
    static void SetUpTestSuite() { BuildItemTypeTable(); }
};

// Uses EXPECT rather than ASSERT throughout, so one run reports every field that differs in a
// record instead of stopping at the first.
TEST_P(ItemTypeRecords, MatchesTheGameData) {
    const Expected& e = GetParam();
    const ItemType& t = GetItemType(e.id);
    // Every row describes a type that exists, so a row cannot be used to state that an id is
    // unused.
    EXPECT_EQ(t.defined, 1);
    EXPECT_EQ(t.equipKind, e.equipKind);
    EXPECT_EQ(t.twoHanded, e.twoHanded);
    EXPECT_EQ(t.category, e.category);
    EXPECT_EQ(t.icon, e.icon);
    EXPECT_EQ(t.weight, e.weight);
    EXPECT_EQ(t.colour, e.colour);
    EXPECT_EQ(t.weaponClass, e.weaponClass);
    // Compared as a whole number, so the rounding direction matters. The Speed rows fit 0.66 of
    // the base rounded to nearest: 130 gives 85.8 and so 86, where cutting off would give 85, and
    // the Short Bow's 360 gives 237.6 and so 238.
    EXPECT_EQ(t.speed, e.speed);
    EXPECT_EQ(t.power, e.power);
    EXPECT_EQ(t.durability, e.durability);
    EXPECT_EQ(t.metal, e.metal);
    EXPECT_EQ(t.silver, e.silver);
    EXPECT_EQ(t.magical, e.magical);
    EXPECT_EQ(t.poison, e.poison);
    // The cast makes both sides unsigned, which avoids a mixed-sign comparison. The same holds for
    // baseType and grantedSpell below.
    EXPECT_EQ(t.variantMarker, static_cast<uint32_t>(e.variantMarker));
    // The -1 has to be replaced before the cast, or it would turn into 4294967295. Ingot gives no
    // baseType and so expects its own id 372, while Katana of Speed, id 96, expects 1.
    EXPECT_EQ(t.baseType, static_cast<uint32_t>(e.baseType < 0 ? e.id : e.baseType));
    EXPECT_EQ(t.skill, e.skill);
    EXPECT_EQ(t.minLevel, e.minLevel);
    EXPECT_EQ(t.yield, e.yield);
    EXPECT_EQ(t.grantedSpell, static_cast<uint32_t>(e.grantedSpell));
    // Walks all slots of the table, not just the ones the row lists, so a surplus ingredient in
    // the record fails as well. For Bandage, slot 0 must hold 1 of item 292 and every later slot
    // must hold zeros.
    for (int slot = 0; slot < kItemIngredientSlots; ++slot) {
        // The size is cast to int because slot is signed. Past the end of the list the expected
        // entry is {0, 0}, which also covers rows with no ingredients at all.
        const Ingredient want = slot < static_cast<int>(e.ingredients.size()) ? e.ingredients[slot] : Ingredient{0, 0};
        EXPECT_EQ(t.ingredientCount[slot], want.count) << "slot " << slot;
        EXPECT_EQ(t.ingredientType[slot], want.itemId) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(SpotRecords, ItemTypeRecords, ::testing::ValuesIn(kSpotRecords),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                             // Built from the id because gtest allows only letters, digits and
                             // underscores in these names, and the item names contain spaces. The
                             // row for id 96 runs as
                             // SpotRecords/ItemTypeRecords.MatchesTheGameData/id96.
                             return "id" + std::to_string(info.param.id);
                         });

}  // namespace
