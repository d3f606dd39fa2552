// The party window's content: members in slot order on rows that close up
// over free slots, the present ones with their flags and trends, the absent
// ones bare in their own colour, and "- No Members -" for an empty party.
#include <gtest/gtest.h>

#include "info_windows_fixture.h"
#include "ui/windows/party_window.h"

namespace {
// The window's corner, which the expected positions are measured from. The values are whole
// numbers, so the sums are exact in float and can be compared with EXPECT_EQ.
constexpr float kX = 300;
constexpr float kY = 40;

// Sets just the name and the presence; a test that needs flags or trends sets them on the result.
PartyMember Member(const std::string& name, bool present) {
    PartyMember m;
    m.name = name;
    m.present = present;
    return m;
}

class PartyContent : public InfoWindowTest {};

TEST_F(PartyContent, MembersInSlotsZeroFiveAndThirtyEightTakeTheFirstThreeRows) {
    PartyList party{};
    party[0] = Member("Ann", true);
    party[5] = Member("Bob", false);
    party[38] = Member("Cid", true);
    const WindowContent content = BuildPartyWindowContent(kX, kY, party, false);
    const std::vector<ContentPicture> pictures = PicturesOf(content);
    const std::vector<ContentText> texts = TextsOf(content);
    // The body comes first, then one icon for each member, so row n has its icon at pictures[n +
    // 1] but its name at texts[n]. The size checks are fatal because the loop below indexes both
    // lists.
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].sheet, SHEET_MAIN_WINDOWS);
    EXPECT_EQ(pictures[0].source, (PixelRect{478, 0, 238, 563}));
    EXPECT_EQ(pictures[0].y, kY + 14);
    ASSERT_EQ(texts.size(), 3u);
    const struct {
        const char* name;
        PixelRect icon;
        sf::Color colour;
    } rows[] = {{"Ann", {50, 12, 7, 7}, sf::Color(0, 0, 0)},
                {"Bob", {57, 12, 7, 7}, sf::Color(143, 129, 61)},
                {"Cid", {50, 12, 7, 7}, sf::Color(0, 0, 0)}};
    for (int n = 0; n < 3; ++n) {
        // Rows are 13 apart, counted by members shown and not by slot: 96, 109 and 122 here.
        // Placed by its slot number, Cid in slot 38 would be at 590.
        const float top = kY + 56 + 13 * n;
        EXPECT_EQ(pictures[size_t(n + 1)].sheet, SHEET_ICONS) << n;
        EXPECT_EQ(pictures[size_t(n + 1)].source, rows[n].icon) << n;
        EXPECT_EQ(pictures[size_t(n + 1)].x, kX + 6) << n;
        EXPECT_EQ(pictures[size_t(n + 1)].y, top + 2) << n;
        EXPECT_EQ(texts[size_t(n)].text, rows[n].name) << n;
        EXPECT_EQ(texts[size_t(n)].x, kX + 18) << n;
        EXPECT_EQ(texts[size_t(n)].y, top) << n;
        EXPECT_EQ(texts[size_t(n)].colour, rows[n].colour) << n;
    }
}

// Trend codes 1 to 4 read as -, --, + and ++. The line puts MR before RA, then STR, INT and DEX,
// in whatever order the fields were set.
TEST_F(PartyContent, APresentMembersFlagsAndTrendsFollowTheName) {
    PartyMember m = Member("Dora", true);
    m.mrFlag = true;
    m.raFlag = true;
    // Three different codes, so a trend printed under another ability's label would change the
    // line.
    m.strTrend = 4;
    m.dexTrend = 1;
    m.intTrend = 2;
    EXPECT_EQ(PartyMemberLine(m), "Dora (MR) (RA) (STR++) (INT--) (DEX-)");
    // Code 0 adds nothing, and neither does a code above 4: the row with 5, 255 and 9 gives the
    // bare name.
    const struct {
        uint8_t str, intel, dex;
        bool mr, ra;
        const char* line;
    } rows[] = {
        {0, 0, 0, false, false, "Dora"},
        {3, 0, 0, false, true, "Dora (RA) (STR+)"},
        {0, 3, 4, true, false, "Dora (MR) (INT+) (DEX++)"},
        {5, 255, 9, false, false, "Dora"},
        {1, 1, 1, false, false, "Dora (STR-) (INT-) (DEX-)"},
    };
    // The same member is used again for each row, so all five fields are written each time; one
    // left out would carry over from the row before.
    for (const auto& row : rows) {
        m.strTrend = row.str;
        m.intTrend = row.intel;
        m.dexTrend = row.dex;
        m.mrFlag = row.mr;
        m.raFlag = row.ra;
        EXPECT_EQ(PartyMemberLine(m), row.line);
    }
}

TEST_F(PartyContent, AnAbsentMemberShowsTheBareNameWhateverItsFlags) {
    PartyList party{};
    party[2] = Member("Eve", false);
    party[2].mrFlag = true;
    party[2].strTrend = 4;
    // The absent colour holds for a ghost too: grey replaces the black of present members, not
    // this one.
    for (bool ghost : {false, true}) {
        const std::vector<ContentText> texts = TextsOf(BuildPartyWindowContent(kX, kY, party, ghost));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Eve");
        EXPECT_EQ(texts[0].colour, sf::Color(143, 129, 61));
    }
}

TEST_F(PartyContent, AnEmptyPartyReadsNoMembersCentredGreyForAGhost) {
    for (bool ghost : {false, true}) {
        const WindowContent content = BuildPartyWindowContent(kX, kY, PartyList{}, ghost);
        const std::vector<ContentText> texts = TextsOf(content);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "- No Members -");
        EXPECT_EQ(texts[0].anchor, TextAnchor::Centre);
        // The text is anchored at its centre, and 119 is half the body's width of 238.
        EXPECT_EQ(texts[0].x, kX + 119);
        EXPECT_EQ(texts[0].y, kY + 56);
        EXPECT_EQ(texts[0].colour, ghost ? sf::Color(128, 128, 128) : sf::Color(0, 0, 0));
        // The body alone, with no member icon beside the text.
        EXPECT_EQ(PicturesOf(content).size(), 1u);
    }
}

TEST_F(PartyContent, AFullPartyReachesTheLastRowInsideTheBody) {
    PartyList party{};
    for (int i = 0; i < kPartySlotCount; ++i) party[size_t(i)] = Member("M" + std::to_string(i), true);
    const std::vector<ContentText> texts = TextsOf(BuildPartyWindowContent(kX, kY, party, true));
    ASSERT_EQ(texts.size(), size_t(kPartySlotCount));
    EXPECT_EQ(texts.back().text, "M38");
    // The 39th row starts at 40 + 56 + 494 = 590. With its height of 13 it ends at 603, above the
    // body's lower edge at 40 + 14 + 563 = 617.
    EXPECT_EQ(texts.back().y, kY + 56 + 13 * 38);
    EXPECT_EQ(texts.back().colour, sf::Color(128, 128, 128));
    EXPECT_LT(texts.back().y + 13, kY + 14 + 563);
}

}  // namespace
