// The statistics window's content: the body picture of the player's class
// group, the header with the class name and level, the values right-aligned
// in two columns with their trends, the second row of the right column by
// class, the hunger words at their bounds, and a ghost's grey marks.
#include <gtest/gtest.h>

#include "info_windows_fixture.h"
#include "ui/windows/stats_window.h"

namespace {
// The corner handed to each BuildStatsWindowContent call. Neither coordinate is zero, so content
// placed without regard to it fails the position checks.
constexpr float kX = 400;
constexpr float kY = 60;
// The body starts 14 units below the corner, at 60 + 14 = 74. Row tops in the tables below count
// from here.
constexpr float kBody = kY + 14;

// The numbers shown all differ, so a value put in the wrong place shows up as a wrong text.
PlayerState Player(uint8_t classId) {
    PlayerState p;
    p.classId = classId;
    p.level = 27;
    p.strength = 18;
    p.strengthTrend = 4;
    p.intelligence = 11;
    p.intelligenceTrend = 1;
    p.dexterity = 15;
    p.dexterityTrend = 5;
    p.statValueA = 90;
    p.statValueB = 7;
    p.magic = 33;
    p.specialPoints = 44;
    p.food = 4000;
    return p;
}

// One right-aligned text, its position taken relative to kX and kBody so that the expected tables
// hold plain offsets.
struct Value {
    std::string text;
    float right, y;
};

class StatsContent : public InfoWindowTest {
protected:
    // Keeps the order of the content and leaves out the header, which is left-aligned. The colour
    // check covers the header too, so this helper suits living players only: a ghost's texts are
    // grey and left-aligned.
    static std::vector<Value> Values(const WindowContent& content) {
        std::vector<Value> values;
        for (const ContentText& t : TextsOf(content)) {
            EXPECT_EQ(t.colour, sf::Color(0, 0, 0)) << t.text;
            if (t.anchor == TextAnchor::Right) values.push_back({t.text, t.x - kX, t.y - kBody});
        }
        return values;
    }
};

TEST_F(StatsContent, TheBodyPictureFollowsTheClassGroup) {
    const struct {
        int classId;
        PixelRect body;
    } rows[] = {
        {3, {870, 0, 238, 105}},   {4, {870, 0, 238, 105}},   {5, {870, 0, 238, 105}},   {13, {870, 0, 238, 105}},
        {15, {870, 0, 238, 105}},  {1, {870, 107, 238, 104}}, {6, {870, 107, 238, 104}}, {0, {870, 107, 238, 104}},
        {7, {870, 107, 238, 104}}, {9, {870, 107, 238, 104}}, {16, {870, 107, 238, 104}}, {23, {870, 107, 238, 104}},
        {255, {870, 107, 238, 104}},
    };
    for (const auto& row : rows) {
        // With false as the last argument the content holds the picture alone. Class ids are cast
        // to the byte PlayerState takes; 255 is its largest value.
        const WindowContent content = BuildStatsWindowContent(kX, kY, Player(uint8_t(row.classId)), 0, false);
        ASSERT_EQ(content.items.size(), 1u) << row.classId;
        const ContentPicture body = PicturesOf(content).at(0);
        EXPECT_EQ(body.sheet, SHEET_MAIN_WINDOWS);
        EXPECT_EQ(body.source, row.body) << row.classId;
        EXPECT_EQ(body.y, kBody);
    }
}

TEST_F(StatsContent, AFighterSeesSpecialPointsAndTheTrendsFollowTheDigits) {
    const WindowContent content = BuildStatsWindowContent(kX, kY, Player(3), 123, true);
    const ContentText header = TextsOf(content).at(0);
    EXPECT_EQ(header.text, "Fighter level 27");
    EXPECT_EQ(header.anchor, TextAnchor::Left);
    EXPECT_EQ(header.x, kX + 44);
    EXPECT_EQ(header.y, kBody + 3);
    const std::vector<Value> values = Values(content);
    ASSERT_EQ(values.size(), 8u);
    // Each row gives its left value, then its right one, with rows 22 units apart. Strength 18
    // with trend 4 reads "18++", intelligence 11 with trend 1 reads "11-", and dexterity with
    // trend 5 gets no mark. The fourth argument, 123, comes out in the third row on the right.
    const Value expected[] = {
        {"18++", 115, 24}, {"90", 232, 24}, {"11-", 115, 46}, {"44", 232, 46},
        {"15", 115, 68},   {"123", 232, 68}, {"7", 115, 90},   {"Full", 232, 90},
    };
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(values[i].text, expected[i].text) << i;
        EXPECT_EQ(values[i].right, expected[i].right) << i;
        EXPECT_EQ(values[i].y, expected[i].y) << i;
    }
}

TEST_F(StatsContent, TheSecondRowOfTheRightColumnByClass) {
    // A single value sits on the row's usual top, 46; two values share the row at 5 units above
    // and below it, 41 and 51.
    const struct {
        int classId;
        std::vector<std::pair<std::string, float>> values;  // text and row top
    } rows[] = {
        {1, {{"33", 46}}},  {2, {{"33", 46}}},  {6, {{"33", 46}}},  {16, {{"33", 46}}},
        {3, {{"44", 46}}},  {4, {{"44", 46}}},  {5, {{"44", 46}}},  {14, {{"44", 46}}},
        {0, {{"33", 41}, {"44", 51}}},  {7, {{"33", 41}, {"44", 51}}},  {9, {{"33", 41}, {"44", 51}}},
        {10, {{"33", 41}, {"44", 51}}}, {19, {{"33", 41}, {"44", 51}}}, {21, {{"33", 41}, {"44", 51}}},
        {255, {{"33", 41}, {"44", 51}}},
    };
    for (const auto& row : rows) {
        std::vector<std::pair<std::string, float>> found;
        // The strict bounds shut out the first row at 24 and the third at 68, leaving 41, 46 and
        // 51.
        for (const Value& v : Values(BuildStatsWindowContent(kX, kY, Player(uint8_t(row.classId)), 0, true)))
            if (v.right == 232 && v.y > 24 && v.y < 68) found.emplace_back(v.text, v.y);
        EXPECT_EQ(found, row.values) << row.classId;
    }
}

TEST_F(StatsContent, TheHeaderNamesTheUnreducedClass) {
    // Classes 0 and 9 share a body picture and a second row, yet their headers differ, so the name
    // must come from the class id itself.
    const struct {
        int classId;
        const char* header;
    } rows[] = {{13, "Fighter level 27"}, {9, "Game Master level 27"}, {17, "N/A level 27"}, {0, "N/A level 27"}};
    for (const auto& row : rows)
        EXPECT_EQ(TextsOf(BuildStatsWindowContent(kX, kY, Player(uint8_t(row.classId)), 0, true)).at(0).text, row.header);
}

TEST_F(StatsContent, HungerWordsAtTheirBounds) {
    // Pairs straddle each bound: 1749 and 1750, 3499 and 3500, 5249 and 5250. Only 0 is
    // "Starving".
    const struct {
        uint16_t food;
        const char* word;
    } rows[] = {{0, "Starving"},         {1, "Very Hungry"}, {1749, "Very Hungry"}, {1750, "A bit Hungry"},
                {3499, "A bit Hungry"},  {3500, "Full"},     {5249, "Full"},        {5250, "Very Full"},
                {65535, "Very Full"}};
    for (const auto& row : rows) EXPECT_STREQ(StatsHungerWord(row.food), row.word) << row.food;
}

TEST_F(StatsContent, AGhostSeesTheHeaderAndEightGreyMarks) {
    // Alive, class 6 would show its magic value in the second row; as a ghost it gets marks in
    // both columns of all four rows.
    PlayerState ghost = Player(6);
    ghost.isGhost = true;
    const std::vector<ContentText> texts = TextsOf(BuildStatsWindowContent(kX, kY, ghost, 55, true));
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].text, "Wizard level 27");
    for (const ContentText& t : texts) {
        EXPECT_EQ(t.colour, sf::Color(128, 128, 128)) << t.text;
        EXPECT_EQ(t.anchor, TextAnchor::Left) << t.text;
    }
    const float rows[] = {24, 46, 68, 90};
    // Text 0 is the header, so row k has its marks at 1 + 2k and 2 + 2k, ending at 7 and 8. They
    // start 7 units left of the values' right edges, 115 and 232.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(texts[1 + 2 * k].text, "-");
        EXPECT_EQ(texts[1 + 2 * k].x, kX + 108);
        EXPECT_EQ(texts[2 + 2 * k].x, kX + 225);
        EXPECT_EQ(texts[1 + 2 * k].y, kBody + rows[k]);
        EXPECT_EQ(texts[2 + 2 * k].y, kBody + rows[k]);
    }
}

TEST_F(StatsContent, BeforeAWorldUpdateOnlyTheBody) {
    // The player's fields are filled in here, so it is the false flag that holds back the header
    // and values.
    EXPECT_EQ(BuildStatsWindowContent(kX, kY, Player(3), 10, false).items.size(), 1u);
}

}  // namespace
