// The identification window's content: nothing but the body and the header
// strip without an answer; a character's sex, name line with its title or
// rank prefix, guild and worn items; a ghost's short form; a creature's
// species, level, status and name; grey text while the player is a ghost.
#include <gtest/gtest.h>

#include "data/item_names.h"
#include "info_windows_fixture.h"
#include "ui/windows/identification_window.h"

namespace {
using Lines = std::vector<std::string>;
// Top left corner of the window handed to the builder in every test. The body begins 14 below it,
// at kBody, so the expected heights are written as offsets from kBody.
constexpr float kX = 200;
constexpr float kY = 100;
constexpr float kBody = kY + 14;

// A character is kind 1, and its rank travels in the status field, the same field that tells wild
// from tame for a creature. The guild is filled in so that a test about a missing guild has to
// clear it itself.
IdentificationResult Character(const std::string& name, uint8_t rank, bool female, const std::string& title = "") {
    IdentificationResult r;
    r.valid = true;
    r.kind = 1;
    r.status = rank;
    r.female = female ? 1 : 0;
    r.name = name;
    r.title = title;
    r.guild = "The Order";
    return r;
}

// A creature's species goes into kind, and its own name into guild rather than name, since that is
// where the window's name line takes it from.
IdentificationResult Creature(uint16_t species, uint8_t status, const std::string& name, uint8_t level = 12) {
    IdentificationResult r;
    r.valid = true;
    r.kind = species;
    r.status = status;
    r.guild = name;
    r.level = level;
    return r;
}

class IdentificationContent : public InfoWindowTest {
protected:
    static WindowContent Build(const IdentificationResult& r, bool ghost = false) {
        return BuildIdentificationWindowContent(kX, kY, r, ghost, nullptr);
    }
    // An index past the end fails the test but still returns an empty text, so the caller's
    // comparison runs without reading outside the list.
    static ContentText Line(const WindowContent& content, size_t i) {
        const std::vector<ContentText> texts = TextsOf(content);
        EXPECT_LT(i, texts.size());
        return i < texts.size() ? texts[i] : ContentText{};
    }
};

TEST_F(IdentificationContent, WithoutAnAnswerOnlyTheBodyAndTheHeaderStrip) {
    const WindowContent content = Build(IdentificationResult{});
    const std::vector<ContentPicture> pictures = PicturesOf(content);
    ASSERT_EQ(pictures.size(), 2u);
    // As many items as pictures means that no text was added.
    EXPECT_EQ(content.items.size(), 2u);
    EXPECT_EQ(pictures[0].sheet, SHEET_MAIN_WINDOWS);
    EXPECT_EQ(pictures[0].source, (PixelRect{0, 0, 238, 563}));
    EXPECT_EQ(pictures[1].sheet, SHEET_HEADERS);
    EXPECT_EQ(pictures[1].source, (PixelRect{0, 78, 238, 39}));
    for (const ContentPicture& p : pictures) {
        EXPECT_EQ(p.x, kX);
        EXPECT_EQ(p.y, kBody);
    }
}

TEST_F(IdentificationContent, ACharactersLinesInPlaceLabelsBold) {
    IdentificationResult r = Character("Aria", 3, false, "");
    const WindowContent content = Build(r);
    const std::vector<ContentText> texts = TextsOf(content);
    // This must stop the test on a mismatch, because the loop below indexes the six places by the
    // number of texts.
    ASSERT_EQ(WordsOf(content), (Lines{"Creature Type:", "Human Male", "Identification:", "Name:  The Honorable Aria",
                                       "Guild:  The Order", "Currently Armed:"}));
    // Offsets from kX and kBody. Headings stand at 6 and values at 11; a line follows 16 below the
    // one before, and a new heading 22 below, as from 58 to 80.
    const struct {
        float x, y;
        bool bold;
    } places[] = {{6, 42, true}, {11, 58, false}, {6, 80, true}, {11, 96, false}, {11, 112, false}, {6, 134, true}};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].x, kX + places[i].x) << i;
        EXPECT_EQ(texts[i].y, kBody + places[i].y) << i;
        EXPECT_EQ(texts[i].bold, places[i].bold) << i;
        EXPECT_EQ(texts[i].colour, sf::Color(0, 0, 0)) << i;
    }
}

TEST_F(IdentificationContent, TheNameLineTakesTheTitleUnlessItIsNoneOrEmpty) {
    // Only the spellings "None" and "none" count as no title and fall back on the rank's prefix,
    // which can depend on the sex: rank 9 gives Lady or Lord. "NONE" and "None " are shown as
    // titles, the latter with two spaces, its own and the separator. Rank 50 has no prefix and
    // leaves no extra space.
    const struct {
        uint8_t rank;
        bool female;
        const char* title;
        const char* line;
    } rows[] = {
        {9, true, "None", "Name:  Lady Aria"},
        {9, true, "none", "Name:  Lady Aria"},
        {9, true, "", "Name:  Lady Aria"},
        {9, false, "None", "Name:  Lord Aria"},
        {9, true, "NONE", "Name:  NONE Aria"},
        {9, true, "Archmage", "Name:  Archmage Aria"},
        {9, true, "None ", "Name:  None  Aria"},
        {50, false, "", "Name:  Aria"},
        {15, true, "", "Name:  Mistress Picaroon Aria"},
    };
    for (const auto& row : rows) {
        const WindowContent content = Build(Character("Aria", row.rank, row.female, row.title));
        // Text 3 is the name line, after two headings and the sex. The rank is cast to int so that
        // a failure prints a number, not a character.
        EXPECT_EQ(Line(content, 3).text, row.line) << row.title << " " << int(row.rank);
    }
}

TEST_F(IdentificationContent, WornItemsInTheirOrderClosingUpOverEmptySlots) {
    IdentificationResult r = Character("Aria", 1, true);
    r.equipped[9] = 288;  // second ring
    r.equipped[1] = 1;    // weapon hand
    r.equipped[0] = 28;   // slot 0 is never listed
    const WindowContent only = Build(r);
    const std::vector<ContentText> texts = TextsOf(only);
    // Six fixed lines and two items; the item in slot 0 adds none.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[6].text, ItemName(1, kNameWithoutCount));
    // The first item stands 16 below its heading at 134, and the next one 13 further down,
    // although slots 1 and 9 are far apart.
    EXPECT_EQ(texts[6].y, kBody + 150);
    EXPECT_EQ(texts[7].text, ItemName(288, kNameWithoutCount));
    EXPECT_EQ(texts[7].y, kBody + 163);

    // Every slot worn: 1, 5, 2, 10, 3, 12, 4, 6, 7, 11, 8, 9.
    for (int slot = 1; slot <= 12; ++slot) r.equipped[size_t(slot)] = uint16_t(100 + slot);
    const std::vector<ContentText> all = TextsOf(Build(r));
    // Slot 0 still holds its item, so 6 + 12 lines show that it stays out of a full list too.
    ASSERT_EQ(all.size(), 18u);
    const int order[] = {1, 5, 2, 10, 3, 12, 4, 6, 7, 11, 8, 9};
    for (int k = 0; k < 12; ++k) {
        // Each slot holds item 100 plus its number, so the name tells the slot: for k = 1 slot 5
        // is due, item 105, at 150 + 13 = 163.
        EXPECT_EQ(all[size_t(6 + k)].text, ItemName(100 + order[k], kNameWithoutCount)) << k;
        EXPECT_EQ(all[size_t(6 + k)].y, kBody + 150 + 13 * k) << k;
        EXPECT_EQ(all[size_t(6 + k)].x, kX + 11) << k;
    }
}

TEST_F(IdentificationContent, AGhostReadsGhostAndShowsNoGuildItemsOrEmblem) {
    IdentificationResult r = Character("Aria", 98, true);
    // The guild and a weapon are present, so their absence below comes from status 98 and not from
    // empty data.
    r.equipped[1] = 1;
    const WindowContent content = Build(r);
    EXPECT_EQ(WordsOf(content), (Lines{"Creature Type:", "Ghost", "Identification:", "Name:  The Ghost of Aria"}));
    EXPECT_EQ(PicturesOf(content).size(), 2u);
}

TEST_F(IdentificationContent, TheFemaleAndMaleHumans) {
    EXPECT_EQ(Line(Build(Character("A", 0, true)), 1).text, "Human Female");
    EXPECT_EQ(Line(Build(Character("A", 0, false)), 1).text, "Human Male");
    IdentificationResult noGuild = Character("A", 0, false);
    noGuild.guild.clear();
    // An empty guild keeps its line, with the label alone.
    EXPECT_EQ(Line(Build(noGuild), 4).text, "Guild:  ");
}

TEST_F(IdentificationContent, CreaturesByStatus) {
    // Status 0 reads Wild, 3 drops both status lines, and 1 and 200 read Tame. An empty name is
    // left out except for a tame creature, which keeps the bare label. Without the status lines
    // the name moves up to 74 + 16 = 90 instead of 128.
    const struct {
        const char* what;
        IdentificationResult r;
        Lines lines;
        std::vector<float> tops;
    } cases[] = {
        {"wild, no name", Creature(9, 0, ""), {"Creature Type:", "Wolf", "Level 12", "Status:", "Wild"},
         {42, 58, 74, 96, 112}},
        {"wild, named", Creature(9, 0, "Grey"), {"Creature Type:", "Wolf", "Level 12", "Status:", "Wild", "Name:  Grey"},
         {42, 58, 74, 96, 112, 128}},
        {"tame, no name", Creature(9, 1, ""), {"Creature Type:", "Wolf", "Level 12", "Status:", "Tame", "Name:  "},
         {42, 58, 74, 96, 112, 128}},
        {"tame by any other status", Creature(22, 200, "Rex", 255),
         {"Creature Type:", "Giant Rat", "Level 255", "Status:", "Tame", "Name:  Rex"}, {42, 58, 74, 96, 112, 128}},
        {"no status, named", Creature(9, 3, "Grey"), {"Creature Type:", "Wolf", "Level 12", "Name:  Grey"},
         {42, 58, 74, 90}},
        {"no status, no name", Creature(9, 3, ""), {"Creature Type:", "Wolf", "Level 12"}, {42, 58, 74}},
        {"a species without a name", Creature(90, 3, "", 0), {"Creature Type:", "Unknown Creature", "Level 0"},
         {42, 58, 74}},
    };
    for (const auto& c : cases) {
        const WindowContent content = Build(c.r);
        EXPECT_EQ(WordsOf(content), c.lines) << c.what;
        const std::vector<ContentText> texts = TextsOf(content);
        // The comparison of the words lets the test go on after a failure, so the loop is bounded
        // by both lists.
        for (size_t i = 0; i < texts.size() && i < c.tops.size(); ++i) EXPECT_EQ(texts[i].y, kBody + c.tops[i]) << c.what;
        EXPECT_EQ(PicturesOf(content).size(), 2u) << c.what;
    }
}

TEST_F(IdentificationContent, EveryLineIsGreyWhileThePlayerIsAGhost) {
    for (const IdentificationResult& r : {Character("Aria", 3, true), Creature(9, 1, "Rex")}) {
        const std::vector<ContentText> texts = TextsOf(Build(r, true));
        // Without any text the colour loop would pass having checked nothing.
        ASSERT_FALSE(texts.empty());
        for (const ContentText& t : texts) EXPECT_EQ(t.colour, sf::Color(128, 128, 128)) << t.text;
    }
}

}  // namespace
