// The small name tables the information windows read: class names by any
// byte, title prefixes by rank and sex, pet species names, trend marks.
#include <gtest/gtest.h>

#include <string>

#include "data/class_names.h"
#include "data/creature_names.h"
#include "data/title_prefixes.h"
#include "data/trend_marks.h"

namespace {

// Checks four lookups that turn a small code into display text: class names, title prefixes, pet
// species and trend marks. Each test compares chosen rows with exact text, then sweeps a range of
// codes so that gaps and high values are covered too. A code without an entry still yields text:
// "N/A" for classes, "Unknown" for species, and an empty string for prefixes and marks. The tests
// share no state and can run in any order.
TEST(ClassNameTest, EveryByteHasAName) {
    const struct {
        int id;
        const char* name;
    } rows[] = {
        {0, "N/A"},        {1, "Cleric"},       {2, "Druid"},      {3, "Fighter"},     {4, "Ranger"},
        {5, "Rogue"},      {6, "Wizard"},       {7, "N/A"},        {8, "Counselor"},   {9, "Game Master"},
        {10, "Developer"}, {11, "Cleric"},      {13, "Fighter"},   {16, "Wizard"},     {17, "N/A"},
        {18, "Counselor"}, {20, "Developer"},   {21, "N/A"},       {30, "N/A"},        {255, "N/A"},
    };
    for (const auto& row : rows) EXPECT_STREQ(ClassName(uint8_t(row.id)), row.name) << row.id;
    for (int id = 0; id <= 255; ++id) {
        // Stops the sweep at the first null instead of reporting each later id.
        ASSERT_NE(ClassName(uint8_t(id)), nullptr) << id;
        // Names repeat once, at 11 to 20, and end there.
        if (id > 20) {
            EXPECT_STREQ(ClassName(uint8_t(id)), "N/A") << id;
        }
    }
}

// Ten is taken off only once, and 10 itself stays. So 11 becomes 1 and reads as a cleric, while 21
// becomes 11 and has no name of its own in ClassName.
TEST(ClassNameTest, IdsAboveTenReadAsTheIdLessTen) {
    for (int id = 0; id <= 255; ++id) EXPECT_EQ(ReducedClassId(uint8_t(id)), id > 10 ? id - 10 : id) << id;
}

TEST(TitlePrefixTest, RanksBySex) {
    const struct {
        int rank;
        const char* male;
        const char* female;
    } rows[] = {
        {0, "The Peasant ", "The Peasant "},        {1, "Citizen ", "Citizen "},
        {6, "The Noble ", "The Noble "},            {7, "Master ", "Mistress "},
        {8, "Sir ", "Dame "},                       {9, "Lord ", "Lady "},
        {10, "The Vagrant ", "The Wench "},         {14, "The Notorious ", "The Notorious "},
        {15, "Master Scoundrel ", "Mistress Picaroon "},
        {16, "", ""},                               {50, "", ""},
        {89, "", ""},                               {90, "Developer ", "Developer "},
        {93, "Chief Justice ", "Chief Justice "},   {96, "Game Master ", "Game Master "},
        {97, "Counselor ", "Counselor "},           {98, "The Ghost of ", "The Ghost of "},
        {99, "The Scoundrel ", "The Scoundrel "},   {100, "", ""},
        {255, "", ""},
    };
    // Both sexes are checked for each rank, since some ranks share one text and others, such as 8
    // with "Sir " and "Dame ", differ.
    for (const auto& row : rows) {
        EXPECT_STREQ(TitlePrefix(uint8_t(row.rank), false), row.male) << row.rank;
        EXPECT_STREQ(TitlePrefix(uint8_t(row.rank), true), row.female) << row.rank;
    }
    // Every prefix there is ends in one blank.
    for (int rank = 0; rank <= 255; ++rank)
        for (bool female : {false, true}) {
            const std::string prefix = TitlePrefix(uint8_t(rank), female);
            // Ranks without a title give an empty string, and back() must not be called on one.
            if (!prefix.empty()) {
                EXPECT_EQ(prefix.back(), ' ') << rank;
            }
        }
}

TEST(PetSpeciesNameTest, TheCreatureNamesWithThePlayerSpeciesAndUnknown) {
    const struct {
        int species;
        const char* name;
    } rows[] = {
        {0, "Unknown"}, {1, "Human"},   {2, "Human"},          {9, "Wolf"},    {37, "Shelter"}, {46, "Dog"},
        {89, "Spirit Animal"}, {90, "Unknown"}, {91, "Cat"},   {96, "Sylph"},  {97, "Unknown"}, {98, "Unknown"},
        {99, "Human"},  {100, "Unknown"}, {255, "Unknown"},
    };
    for (const auto& row : rows) EXPECT_EQ(PetSpeciesName(uint8_t(row.species)), row.name) << row.species;
    // Starts at 2 because species 1 is checked only by its row above.
    for (int species = 2; species <= 99; ++species) {
        const std::string creature = CreatureName(species);
        // The pet name follows CreatureName except for its fallback, "Unknown Creature", which is
        // shortened to "Unknown".
        EXPECT_EQ(PetSpeciesName(uint8_t(species)), creature == "Unknown Creature" ? "Unknown" : creature) << species;
    }
}

// Codes 1 and 2 are one and two minus signs, 3 and 4 one and two plus signs. Code 0 gives the same
// empty text as an unknown code.
TEST(TrendMarkTest, FourCodesAndNothingElse) {
    EXPECT_STREQ(TrendMark(0), "");
    EXPECT_STREQ(TrendMark(1), "-");
    EXPECT_STREQ(TrendMark(2), "--");
    EXPECT_STREQ(TrendMark(3), "+");
    EXPECT_STREQ(TrendMark(4), "++");
    for (int code = 5; code <= 255; ++code) EXPECT_STREQ(TrendMark(uint8_t(code)), "") << code;
}

}  // namespace
