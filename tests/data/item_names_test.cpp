// Item names over inputs that do not depend on the item type content: the
// name table and its plurals, and the naming rules with a given stackability
// and condition scale. Ids used with ItemName here stack whether or not the
// content is present (undefined ids, bread, spells, abilities).
#include "data/item_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_conditions.h"
#include "data/item_type.h"

namespace {

// Only the tests that go through ItemName, ItemConditionText or a table scale need this fixture.
// The name table tests below use plain TEST, since HasItemName and ItemBaseName work without
// either table being built.
class ItemNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildItemTypeTable();
        InitItemConditionTable();
    }
};

TEST(ItemNameTableTest, ExactlyTheNamedIdsHaveAnEntry) {
    int named = 0;
    int highest = 0;
    // The scan covers every 16-bit id, well past the 7000 item types, so a stray name at a high id
    // would change the count. As ids rise, highest ends up as the last one found.
    for (int id = 0; id <= 65535; ++id) {
        if (HasItemName(id)) {
            ++named;
            highest = id;
        }
    }
    EXPECT_EQ(named, 1002);
    EXPECT_EQ(highest, 2300);
    // These are gaps inside the named ranges and the neighbours of the highest named id. Scroll
    // 4000 has no entry either, because its base name comes from a rule on the id range.
    for (int id : {0, 218, 222, 252, 255, 281, 503, 581, 589, 697, 700, 707, 990, 999, 1009, 1010, 1012,
                   1018, 1025, 1031, 1500, 1502, 2005, 2099, 2106, 2208, 2299, 2301, 4000}) {
        EXPECT_FALSE(HasItemName(id)) << id;
    }
}

TEST(ItemNameTableTest, SingularsAndPluralsByEachRule) {
    struct Case {
        int id;
        const char* singular;
        const char* plural;
    };
    // The plural belongs to the id and not to the text: 590 and 2002 share the singular "Explosive
    // Dust", but only 590 gains an s. Plurals that are written out need not be derivable from the
    // singular, as 710 shows, so they are matched character for character.
    const std::vector<Case> cases = {
        {1, "Katana", "Katanas"},                                        // plain s
        {33, "Stave", "Staves"},
        {45, "Set of Woodworking Tools", "Sets of Woodworking Tools"},   // before " of "
        {351, "Mug Of Ale", "Mugs Of Ale"},                              // before " Of "
        {94, "Katana of Durability", "Katanas of Durability"},
        {727, "Amulet of the Moon", "Amulets of the Moon"},
        {299, "Volcanic Ash", "Volcanic Ashes"},                         // es
        {895, "Topaz", "Topazes"},
        {285, "Ruby", "Rubies"},                                         // ies
        {909, "Tapestry", "Tapestries"},
        {983, "Star Ruby", "Star Rubies"},
        {62, "Plate Legs", "Plate Legs"},                                // unchanged
        {274, "Bottles of Poison", "Bottles of Poison"},
        {398, "Books of the Dead", "Books of the Dead"},
        {2300, "Swift Strides", "Swift Strides"},
        {12, "Gray Pants", "Pairs of Gray Pants"},                       // written out
        {145, "Pairs of Shear", "Pairs of Shears"},
        {256, "Loaf of Bread", "Loaves of Bread"},
        {402, "Books of the Star", "Books of the Stars"},
        {591, "Broken Strength Ring", "Broken Stength Rings"},
        {673, "Sheep Milk", "Sheeps Milk"},
        {674, "Steak Flamb\xC3\xA9", "Steaks Flamb\xC3\xA9"},
        {710, "Extract Etherite (Black Ferrite)", "Extracted Etherite from the Black Ferrite"},
        {590, "Explosive Dust", "Explosive Dusts"},
        {2002, "Explosive Dust", "Explosive Dust"},
        {52, "Useless Object", "Useless Objects"},
        {53, "Useless Object", "Useless Objects"},
        {54, "Useless Object", "Useless Objects"},
        {744, "Morgans' Gingerbread", "Morgans' Gingerbread"},
        {1022, "Shapeshift: All", "Shapeshift: All"},
    };
    // Both forms are read for each id, so a change to a shared plural rule shows up in every row
    // that depends on it.
    for (const Case& c : cases) {
        EXPECT_EQ(ItemBaseName(c.id, false), c.singular) << c.id;
        EXPECT_EQ(ItemBaseName(c.id, true), c.plural) << c.id;
    }
}

TEST(ItemNameTableTest, ScrollsAndUnknownIdsHaveFixedBaseNames) {
    for (int id : {4000, 4500, 4999}) {
        EXPECT_EQ(ItemBaseName(id, false), "Scroll");
        EXPECT_EQ(ItemBaseName(id, true), "Scroll");
    }
    // 3999 and 5000 are the direct neighbours of the scroll range, and 1025 is a gap inside the
    // name table. The fallback text has no plural, so the flag makes no difference.
    EXPECT_EQ(ItemBaseName(3999, false), "3999 Unidentified item");
    EXPECT_EQ(ItemBaseName(5000, true), "5000 Unidentified item");
    EXPECT_EQ(ItemBaseName(1025, true), "1025 Unidentified item");
}

TEST_F(ItemNamesTest, NoItemReadsAsTenZs) {
    // Id 0 is answered before the count is looked at. Otherwise 5 would add a number, -2 would
    // change the case and 50001 would add the GM prefix.
    for (int count : {-2, -1, 0, 1, 5, 50001, 65535}) EXPECT_EQ(ItemName(0, count), "zzzzzzzzzz") << count;
}

TEST_F(ItemNamesTest, StacksCarryTheirCountAndPlural) {
    // The number and the plural appear together from a count of 2 upwards. Counts of 1, 0 and -1
    // all give the bare singular.
    EXPECT_EQ(ItemName(256, 2), "2 Loaves of Bread");
    EXPECT_EQ(ItemName(256, 65535), "65535 Loaves of Bread");
    EXPECT_EQ(ItemName(256, 1), "Loaf of Bread");
    EXPECT_EQ(ItemName(256, 0), "Loaf of Bread");
    EXPECT_EQ(ItemName(256, -1), "Loaf of Bread");
    EXPECT_EQ(ItemName(256, -2), "loaf of bread");
    // For a stacking item 50001 is an ordinary quantity. It only means a raised item without a
    // number when the item does not stack.
    EXPECT_EQ(ItemName(256, 50001), "50001 Loaves of Bread");
    EXPECT_EQ(ItemName(590, 3), "3 Explosive Dusts");
    EXPECT_EQ(ItemName(674, -2), "steak flamb\xC3\xA9");  // bytes above 0x7F stay
    EXPECT_EQ(ItemName(674, 2), "2 Steaks Flamb\xC3\xA9");
}

TEST_F(ItemNamesTest, UnknownIdsBelow2000StackWithTheirNumber) {
    EXPECT_EQ(ItemName(1025, 1), "1025 Unidentified item");
    // The first number is the stack's count and the second is the id, which is part of the
    // fallback name.
    EXPECT_EQ(ItemName(1025, 3), "3 1025 Unidentified item");
    EXPECT_EQ(ItemName(1025, -2), "1025 unidentified item");
}

TEST_F(ItemNamesTest, IdsFrom2000UpNeverCarryACountOrCondition) {
    // The id rule comes before stacking here: 2000 is stackable, yet a count of 4 leaves no trace
    // in its name.
    EXPECT_EQ(ItemName(2000, 4), "Instant Strike");
    EXPECT_EQ(ItemName(2002, 7), "Explosive Dust");
    EXPECT_EQ(ItemName(2300, 50001), "Swift Strides");
    EXPECT_EQ(ItemName(2104, -2), "grappling shot");
    for (int count : {-2, 0, 1, 2, 255, 50001}) {
        // Of these counts only -2 changes anything, because lower-casing applies to the finished
        // name whatever the id.
        EXPECT_EQ(ItemName(4321, count), count == -2 ? "scroll" : "Scroll") << count;
    }
    EXPECT_EQ(ItemName(3000, 5), "3000 Unidentified item");
}

TEST_F(ItemNamesTest, IdsFrom7000UpReadAsUnidentifiedWithoutATypeLookup) {
    for (int id : {7000, 7001, 12345, 65535}) {
        for (int count : {-1, 0, 1, 2, 300, 50001}) {
            // Ids this high have no type record, so the count is dropped: 300 gives neither a
            // quantity nor a GM prefix.
            EXPECT_EQ(ItemName(id, count), std::to_string(id) + " Unidentified item") << id << " " << count;
        }
        EXPECT_EQ(ItemName(id, -2), std::to_string(id) + " unidentified item");
        // 12 would read as +1 on the default scale, so an empty text shows that the id is rejected
        // before any scale is applied.
        EXPECT_EQ(ItemConditionText(id, 12), "");
    }
}

TEST_F(ItemNamesTest, DefaultScaleNamesOfAnItemThatDoesNotStack) {
    // Stackability and scale are handed in, so the result does not depend on what the type table
    // says about id 1. Only the base name is looked up.
    const ItemConditionScale def{};
    // Besides the special counts, other negative values such as -7 give the plain name, just as -1
    // does. 50001 is handled before the scale, so it gets the GM prefix but no number.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "Katana (+0)"},       {11, "Katana (+0)"},      {12, "Katana (+1)"},     {127, "Katana (+10)"},
        {128, "GM Katana (+0)"},  {139, "GM Katana (+0)"},  {140, "GM Katana (+1)"}, {255, "GM Katana (+10)"},
        {-1, "Katana"},           {-2, "katana"},           {50001, "GM Katana"},    {-7, "Katana"},
        // A value past the raised range is reduced by 128 once: (300 - 128) / 12.
        {300, "GM Katana (+14)"},
    };
    for (auto [count, name] : cases) EXPECT_EQ(ComposeItemName(1, count, false, def), name) << count;
    // The same id with stacking switched on reads its 5 as a quantity and takes the plural instead
    // of a condition.
    EXPECT_EQ(ComposeItemName(1, 5, true, def), "5 Katanas");
}

TEST_F(ItemNamesTest, TableScaleNamesOfAChargedRing) {
    // The scale is 2000, 4000, 190, 380. A value of 2000 still belongs to the normal range, while
    // 2001 gains the GM prefix and restarts at +0.
    const ItemConditionScale& ring = GetItemConditionScale(946);
    const std::vector<std::pair<int, const char*>> cases = {
        {1900, "Ring of Strength (+10)"},   {2000, "Ring of Strength (+10)"},
        {2001, "GM Ring of Strength (+0)"}, {2380, "GM Ring of Strength (+0)"},
        {2381, "GM Ring of Strength (+1)"}, {0, "Ring of Strength (+0)"},
        {-1, "Ring of Strength"},           {-2, "ring of strength"},
        {50001, "GM Ring of Strength"},
    };
    for (auto [count, name] : cases) EXPECT_EQ(ComposeItemName(946, count, false, ring), name) << count;
}

TEST_F(ItemNamesTest, ConditionTextMatchesTheNameSuffix) {
    const ItemConditionScale def{};
    EXPECT_EQ(ComposeConditionText(1, 139, false, def), "+0");
    EXPECT_EQ(ComposeConditionText(1, 140, false, def), "+1");
    EXPECT_EQ(ComposeConditionText(1, 127, false, def), "+10");
    EXPECT_EQ(ComposeConditionText(1, -1, false, def), "");
    // Each of the next three calls has a value that would give +1, and each is turned away for a
    // different reason: the item stacks, the id is 2000 or more, or there is no item.
    EXPECT_EQ(ComposeConditionText(1, 12, true, def), "");
    EXPECT_EQ(ComposeConditionText(2000, 12, false, def), "");
    EXPECT_EQ(ComposeConditionText(0, 12, false, def), "");
    // ComposeItemName leaves the number out for 50001, but here it is an ordinary raised value:
    // (50001 - 128) / 12 = 4156.08, cut to 4156.
    EXPECT_EQ(ComposeConditionText(1, 50001, false, def), "+4156");  // no special meaning here
    const ItemConditionScale& ring = GetItemConditionScale(946);
    // The values straddle each change of step: 189 gives 0 and 190 gives 1, 2000 gives 10 and 2001
    // gives 0. The last is the end of the raised range, where (6001 - 2001) / 380 gives 10.
    for (int value : {0, 189, 190, 2000, 2001, 2381, 6001}) {
        const std::string name = ComposeItemName(946, value, false, ring);
        const std::string text = ComposeConditionText(946, value, false, ring);
        // The name and the text are composed by separate calls, so this guards against the two
        // drifting apart. The brackets keep +1 from matching inside +10.
        EXPECT_NE(name.find("(" + text + ")"), std::string::npos) << value;
    }
    // The real path on an id that stacks with or without the content.
    EXPECT_EQ(ItemConditionText(256, 24), "");
}

}  // namespace
