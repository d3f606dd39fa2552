// The pets window's content: nothing but the body before a world update;
// then seven blocks of three lines, empty slots in their own colour, pets in
// the colours of their state, grey everywhere while the player is a ghost.
#include <gtest/gtest.h>

#include "info_windows_fixture.h"
#include "ui/windows/pets_window.h"

namespace {
using Lines = std::vector<std::string>;
constexpr float kX = 50;
constexpr float kY = 92;
const sf::Color kEmpty(187, 168, 80);
const sf::Color kGrey(128, 128, 128);
const sf::Color kBlack(0, 0, 0);
const sf::Color kBlue(0, 0, 255);
const sf::Color kRed(255, 0, 0);

// The defaults make a pet outside the stable that is listed as "Wolf/Rex". The cases below fill
// this struct by position, so the order of its fields matters to them.
struct Pet {
    uint8_t species = 9;
    const char* name = "Rex";
    uint8_t command = 0;
    uint8_t hunger = 5;
    bool inStable = false;
    bool active = false;
};

// Put fills pets_, Block builds the window from it and cuts out one slot's texts, and Words and
// Colours turn those into plain lists that a test can compare whole.
class PetsContent : public InfoWindowTest {
protected:
    // PetSlots keeps one array for each property, so a pet is written at the same index in all of
    // them. A slot never put stays zeroed and is drawn as empty.
    void Put(size_t slot, const Pet& pet) {
        pets_.species[slot] = pet.species;
        pets_.name[slot] = pet.name;
        pets_.command[slot] = pet.command;
        pets_.hunger[slot] = pet.hunger;
        pets_.inStable[slot] = pet.inStable ? 1 : 0;
        pets_.active[slot] = pet.active ? 1 : 0;
    }
    // The four texts of one slot's block.
    std::vector<ContentText> Block(size_t slot, bool ghost = false) {
        const std::vector<ContentText> texts = TextsOf(BuildPetsWindowContent(kX, kY, pets_, ghost, true));
        EXPECT_EQ(texts.size(), 28u);
        // A fatal assertion can't be used in a function that returns a value, so a wrong count is
        // reported above and ends here, before the iterators below could run past the end.
        if (texts.size() != 28u) return {};
        // Four texts to a slot: slot 2 takes texts 8 to 11.
        return {texts.begin() + long(slot * 4), texts.begin() + long(slot * 4 + 4)};
    }
    static Lines Words(const std::vector<ContentText>& texts) {
        Lines words;
        for (const ContentText& t : texts) words.push_back(t.text);
        return words;
    }
    static std::vector<sf::Color> Colours(const std::vector<ContentText>& texts) {
        std::vector<sf::Color> colours;
        for (const ContentText& t : texts) colours.push_back(t.colour);
        return colours;
    }
    PetSlots pets_{};
};

TEST_F(PetsContent, BeforeAWorldUpdateOnlyTheBody) {
    // The slot is filled so that the missing text can only come from the last argument, which is
    // false here.
    Put(0, Pet{});
    const WindowContent content = BuildPetsWindowContent(kX, kY, pets_, false, false);
    ASSERT_EQ(content.items.size(), 1u);
    const ContentPicture body = PicturesOf(content).at(0);
    EXPECT_EQ(body.sheet, SHEET_MAIN_WINDOWS);
    EXPECT_EQ(body.source, (PixelRect{1349, 0, 187, 360}));
    EXPECT_EQ(body.y, kY + 14);
}

TEST_F(PetsContent, TheThirdSlotEmpty) {
    const std::vector<ContentText> block = Block(2);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(Words(block), (Lines{"3) ", "NA/NA", "Status:  NA", "Hunger:  NA"}));
    EXPECT_EQ(Colours(block), std::vector<sf::Color>(4, kEmpty));
    // Offsets of the number, name, status and hunger. The number and the name share a line; the
    // third block starts at 56 + 2 * 46 = 148, and its lines are 13 apart.
    const float places[4][2] = {{4, 148}, {20, 148}, {20, 161}, {20, 174}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(block[i].x, kX + places[i][0]) << i;
        EXPECT_EQ(block[i].y, kY + places[i][1]) << i;
    }
    EXPECT_EQ(Colours(Block(2, true)), std::vector<sf::Color>(4, kGrey));
}

// In the stable the status names the stable and hunger reads NA, whatever the command and hunger
// stored. Outside it the status is the command's word, red if the command is known and black if
// not. An active pet has its number and name in blue.
TEST_F(PetsContent, PetsByTheirState) {
    const struct {
        const char* what;
        Pet pet;
        Lines lines;
        std::vector<sf::Color> colours;
    } cases[] = {
        {"active in the stable", {9, "Rex", 3, 5, true, true}, {"1) ", "Wolf/Rex", "Status:  In Stable (Active)", "Hunger:  NA"},
         {kBlue, kBlue, kBlue, kBlack}},
        {"resting in the stable", {9, "Rex", 3, 5, true, false}, {"1) ", "Wolf/Rex", "Status:  In Stable", "Hunger:  NA"},
         {kBlack, kBlack, kBlack, kBlack}},
        {"guarding", {9, "Rex", 3, 2, false, false}, {"1) ", "Wolf/Rex", "Status:  Guard", "Hunger:  Very hungry"},
         {kBlack, kBlack, kRed, kBlack}},
        {"an unknown command", {9, "Rex", 9, 7, false, true}, {"1) ", "Wolf/Rex", "Status:  ", "Hunger:  Very Full"},
         {kBlue, kBlue, kBlack, kBlack}},
        {"a species without a name, no name", {90, "", 1, 0, false, false}, {"1) ", "Unknown/NA", "Status:  Heel", "Hunger:  NA"},
         {kBlack, kBlack, kRed, kBlack}},
        {"the player species", {1, "Sam", 4, 1, false, false}, {"1) ", "Human/Sam", "Status:  Attack", "Hunger:  Starving"},
         {kBlack, kBlack, kRed, kBlack}},
    };
    for (const auto& c : cases) {
        // Cleared first, so nothing of the case before is left in any slot.
        pets_ = PetSlots{};
        Put(0, c.pet);
        const std::vector<ContentText> block = Block(0);
        EXPECT_EQ(Words(block), c.lines) << c.what;
        EXPECT_EQ(Colours(block), c.colours) << c.what;
        // Being a ghost overrides the blue, red and black alike.
        EXPECT_EQ(Colours(Block(0, true)), std::vector<sf::Color>(4, kGrey)) << c.what;
    }
}

// The position in each list is the code passed in. Both lists run one past the last code with a
// word, and 255 checks the far end of the byte: an unknown command gives an empty word, an unknown
// hunger NA.
TEST_F(PetsContent, CommandAndHungerWords) {
    const char* commands[] = {"", "Heel", "Stay", "Guard", "Attack", ""};
    for (int c = 0; c <= 5; ++c) EXPECT_STREQ(PetCommandWord(uint8_t(c)), commands[c]) << c;
    EXPECT_STREQ(PetCommandWord(255), "");
    const char* hunger[] = {"NA", "Starving", "Very hungry", "Hungry", "A bit hungry", "Full", "Very Full", "Very Full", "NA"};
    for (int h = 0; h <= 8; ++h) EXPECT_STREQ(PetHungerWord(uint8_t(h)), hunger[h]) << h;
    EXPECT_STREQ(PetHungerWord(255), "NA");
}

TEST_F(PetsContent, SevenBlocksFortySixUnitsApart) {
    // The last slot is filled and the rest stay empty, which shows that empty slots still take up
    // their blocks.
    Put(6, Pet{});
    const std::vector<ContentText> texts = TextsOf(BuildPetsWindowContent(kX, kY, pets_, false, true));
    ASSERT_EQ(texts.size(), 28u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(texts[i * 4].text, std::to_string(i + 1) + ") ");
        // The seventh block starts at 92 + 56 + 276 = 424.
        EXPECT_EQ(texts[i * 4].y, kY + 56 + 46 * float(i));
    }
    // Text 25 is 6 * 4 + 1, the name in the last block.
    EXPECT_EQ(texts[25].text, "Wolf/Rex");
}

}  // namespace
