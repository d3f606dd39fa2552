// The client's numbered notices and the creature names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/client_notices.h"
#include "data/creature_names.h"
#include "data/game_texts.h"

namespace {
// States the id set apart from the table under test: 16 ids, then 40, then three single ones, 59
// in all. Id 17 is a gap between the two ranges.
bool IsDefinedNotice(int id) { return (id >= 1 && id <= 16) || (id >= 18 && id <= 57) || id == 132 || id == 133 || id == 147; }

// Walks past both ends of the ids so that an extra notice is caught as well as a lacking one. An
// id without a notice must give null, which callers have to check before they read the text.
TEST(ClientNoticeTest, ExactlyTheListedIdsHaveANotice) {
    int defined = 0;
    for (int id = -5; id <= 200; ++id) {
        const ClientNotice* notice = FindClientNotice(id);
        if (!IsDefinedNotice(id)) {
            EXPECT_EQ(notice, nullptr) << id;
            continue;
        }
        ++defined;
        // Stops the test here, since the lines below read through the pointer.
        ASSERT_NE(notice, nullptr) << id;
        EXPECT_EQ(notice->id, id);
        EXPECT_FALSE(std::string(notice->text).empty()) << id;
    }
    EXPECT_EQ(defined, 59);
    // The extreme ints show that a lookup far outside the table also ends in null.
    EXPECT_EQ(FindClientNotice(INT32_MIN), nullptr);
    EXPECT_EQ(FindClientNotice(INT32_MAX), nullptr);
}

// The rows hold three pairings of the flags: neither set, chat only, and both. Texts are compared
// character by character, so the two spaces in notice 18 count.
TEST(ClientNoticeTest, NoticesCarryTheirTextsAndFlags) {
    struct Row {
        int id;
        const char* text;
        bool important;
        bool toChat;
    };
    const Row rows[] = {
        {1, "Drop cancelled.", false, false},
        {8, "Locate cancelled.", false, false},
        {9, "Welcome.", false, true},
        {12, "Name too long.", true, true},
        {16, "Not found in party.", true, true},
        {18, "Please post bugs at:  https://www.example.com/bugs", true, true},
        {21, "Target the recepient.", false, false},
        {27, "You start chopping the tree...", false, true},
        {33, "Invalid player name.", true, true},
        {47, "Trade cancelled.", false, false},
        {55, "Bank transfer cancelled.", false, false},
        {57, "You can no longer whisper or be whispered to.", false, true},
    };
    for (const Row& row : rows) {
        const ClientNotice* notice = FindClientNotice(row.id);
        ASSERT_NE(notice, nullptr) << row.id;
        EXPECT_EQ(std::string(notice->text), row.text) << row.id;
        EXPECT_EQ(notice->important, row.important) << row.id;
        EXPECT_EQ(notice->toChat, row.toChat) << row.id;
    }
}

// These ids exist in both tables, and a change to the text or importance in one must be made in
// the other. Of the three, 133 and 147 are important and 132 is not, so both values of the flag
// are compared.
TEST(ClientNoticeTest, NoticesSharedWithGameMessagesRepeatThem) {
    for (int id : {132, 133, 147}) {
        const ClientNotice* notice = FindClientNotice(id);
        ASSERT_NE(notice, nullptr) << id;
        EXPECT_EQ(notice->text, GameMessageText(id)) << id;
        EXPECT_EQ(notice->important, IsImportantGameMessage(id)) << id;
        EXPECT_TRUE(notice->toChat) << id;
    }
}

// Several species may share one name, as 9, 19 and 20 do. A species without a name, whether a gap
// such as 90 or a number outside the table, gives the fallback text rather than an empty one.
TEST(CreatureNameTest, NamedAndUnknownSpecies) {
    struct Row {
        int species;
        const char* name;
    };
    const Row rows[] = {
        {2, "Human"},        {99, "Human"},         {9, "Wolf"},          {19, "Wolf"},
        {20, "Wolf"},        {86, "Cat"},           {87, "Cat"},          {88, "Cat"},
        {91, "Cat"},         {3, "Gaper"},          {37, "Shelter"},      {39, "Shelter"},
        {46, "Dog"},         {63, "Ancient Forest Dragon"},               {96, "Sylph"},
        {15, "Harpie"},      {94, "Night Harpie"},  {89, "Spirit Animal"},
        {1, "Unknown Creature"},   {90, "Unknown Creature"},  {97, "Unknown Creature"},
        {98, "Unknown Creature"},  {100, "Unknown Creature"}, {-1, "Unknown Creature"},
        {0, "Unknown Creature"},   {INT32_MIN, "Unknown Creature"}, {INT32_MAX, "Unknown Creature"},
    };
    for (const Row& row : rows) EXPECT_EQ(CreatureName(row.species), row.name) << row.species;

    int named = 0;
    // Adds 1 for each species that has a name. The range holds 98 numbers, and 90, 97 and 98 are
    // unnamed, which leaves 95.
    for (int species = 2; species <= 99; ++species) named += CreatureName(species) != "Unknown Creature";
    EXPECT_EQ(named, 95);
}
}  // namespace
