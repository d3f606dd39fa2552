// The texts of the game-event codes and which of them are important.
#include <gtest/gtest.h>

#include <set>

#include "data/game_texts.h"

namespace {
// These codes lie inside the table's range but must give an empty text, just as codes outside it
// do.
const std::set<int> kCodesWithoutText = {33, 76, 84, 168};
const std::set<int> kImportantCodes = {110, 111, 133, 147};

// Starts below the first code and ends above the largest byte, so both edges of the table are
// crossed. Importance must be false for codes outside the table and for those without text.
TEST(GameTextsTest, EveryCodeButTheListedOnesHasATextAndItsImportance) {
    int withText = 0;
    for (int code = -1; code <= 256; ++code) {
        const bool inTable = code >= 1 && code <= kLastGameMessageCode;
        EXPECT_EQ(GameMessageText(code).empty(), !inTable || kCodesWithoutText.count(code) != 0) << code;
        EXPECT_EQ(IsImportantGameMessage(code), kImportantCodes.count(code) != 0) << code;
        withText += !GameMessageText(code).empty();
    }
    // Together with the checks above this ties the last code to 176: 176 codes less the four
    // without text. A code added to the table changes this count.
    EXPECT_EQ(withText, 172);
}

// Reads the texts straight from the lookup, with no message shown and no sinks involved. The
// comparison is exact, down to the double space in code 89.
TEST(GameTextsTest, TextsAreTheGamesOwn) {
    struct Row {
        int code;
        const char* text;
    };
    const Row rows[] = {
        {1, "You fail to harvest any logs."},
        {10, "You are unable to determine anything useful."},
        {11, "You are unable to determine anything useful."},
        {13, "You are unable to determine anything useful."},
        {32, "You are unable to determine anything useful."},
        {25, "You feel like you couldn't eat another bite."},
        {43, "You failed to make the item."},
        {44, "You successfully made the item."},
        {89, "There are no Game Masters available right now.  Please try again later."},
        {91, "Quest completed!"},
        {128, "Ranger's Swiftness!"},
        {151, "Invalid item for bank tranfer."},
        {158, "Waiting on recipient's reponse..."},
        {166, "Item to transfer is no longer found in the requester's bank account."},
        {176, "Whispering is currently turned off."},
    };
    for (const Row& row : rows) EXPECT_EQ(GameMessageText(row.code), row.text) << row.code;
}
}  // namespace
