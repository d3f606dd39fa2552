/*
 * Checks the tables of rectangles that say where screen cells lie and which parts of the picture
 * sheets are drawn, along with the lookups between cells and map offsets. The tables are built
 * once for the suite and shared by its tests, which mostly just read them; the moon cells are
 * built by their own test. An index outside a table gives an empty rectangle, so many tests probe
 * one step past the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/graphics_tables.h"
#include "data/layout_rects.h"
#include "data/screen_geometry.h"

namespace {
class GeometryTest : public ::testing::Test {
protected:
    // The tables as start-up builds them when no sheet has loaded.
    static void SetUpTestSuite() {
        // Runs once before the first test of the suite, not before each one.
        InitPictureTables(0, 0, 0);
        InitScreenCellGeometry();
    }
};
}  // namespace

// The offsets and pixels move together: one row more shifts a cell 32 left and 32 up, one column
// less 32 left and 32 down. From cell 0 to cell 90 the column drops by nine, so left goes from 544
// to 256 and top from -65 to 223.
TEST_F(GeometryTest, TellingScreenCells) {
    struct Row { int cell, left, top, rowOffset, colOffset; };
    const Row rows[] = {
        {0, 544, -65, 13, 22}, {1, 480, -65, 14, 21}, {4, 416, -65, 15, 20}, {90, 256, 223, 13, 13},
        {249, -32, 703, 10, 1}, {250, 0, 735, 9, 1}, {251, -64, 735, 10, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ScreenCellRect(r.cell), (PictureRect{r.left, r.top, 63, 64})) << r.cell;
        EXPECT_EQ(ScreenCellRowOffset(r.cell), r.rowOffset) << r.cell;
        EXPECT_EQ(ScreenCellColOffset(r.cell), r.colOffset) << r.cell;
    }
}

TEST_F(GeometryTest, EveryCellIsDistinctAndCountsPerColumnMatch) {
    std::set<std::pair<int, int>> seen;
    std::map<int, int> perColumn;
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        EXPECT_EQ(ScreenCellRect(cell).width, 63);
        EXPECT_EQ(ScreenCellRect(cell).height, 64);
        const int row = ScreenCellRowOffset(cell);
        const int col = ScreenCellColOffset(cell);
        EXPECT_GE(row, 0);
        EXPECT_LE(row, 22);
        // The insert fails if an earlier cell had the same offsets, which would make a search by
        // offsets ambiguous.
        EXPECT_TRUE(seen.insert({row, col}).second) << cell;
        // Columns are counted from the other side here, so offset 22 falls under key 3 and offset
        // 0 under key 25. The expected counts add up to 252 cells.
        ++perColumn[25 - col];
    }
    const std::map<int, int> expected = {
        {3, 1}, {4, 3}, {5, 5}, {6, 7}, {7, 9}, {8, 11}, {9, 13}, {10, 15}, {11, 17}, {12, 19},
        {13, 20}, {14, 20}, {15, 20}, {16, 18}, {17, 16}, {18, 14}, {19, 12}, {20, 10}, {21, 8},
        {22, 6}, {23, 4}, {24, 3}, {25, 1},
    };
    EXPECT_EQ(perColumn, expected);
}

TEST_F(GeometryTest, NeighboursOfThePlayerCell) {
    // The screen cells a facing names around the player's cell 90.
    const int facingCells[8] = {110, 91, 73, 72, 71, 89, 108, 109};
    // Row and column steps by facing; facings four apart are opposite. Facing 0 goes from 13, 13
    // to 12, 12, which is cell 110.
    const int steps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
    for (int f = 0; f < 8; ++f) EXPECT_EQ(FindScreenCell(13 + steps[f][0], 13 + steps[f][1]), facingCells[f]) << f;
    // The cells do not fill the whole square of offsets, and a pair without a cell gives -1.
    EXPECT_EQ(FindScreenCell(0, 0), -1);
}

// Starts with the nearest bad values, one before cell 0 and one after the last cell, 251.
TEST_F(GeometryTest, OutOfRangeCellsReadAsNothing) {
    for (int cell : {-1, 252, 255, 100000}) {
        EXPECT_EQ(ScreenCellRect(cell), PictureRect{});
        EXPECT_EQ(ScreenCellRowOffset(cell), 0);
    }
}

// The two runs of 39 high parts are spaced differently: part 14 starts at 14 * 39 = 546, but part
// 21 at 6 * 40 = 240, which leaves a pixel between parts.
TEST_F(GeometryTest, WindowParts) {
    EXPECT_EQ(WindowPartRect(0), (PictureRect{0, 0, 238, 39}));
    EXPECT_EQ(WindowPartRect(14), (PictureRect{0, 546, 238, 39}));
    EXPECT_EQ(WindowPartRect(15), (PictureRect{1538, 0, 424, 39}));
    EXPECT_EQ(WindowPartRect(21), (PictureRect{1538, 240, 424, 39}));
    EXPECT_EQ(WindowPartRect(22), (PictureRect{0, 0, 238, 563}));
    EXPECT_EQ(WindowPartRect(23), (PictureRect{239, 0, 238, 563}));
    EXPECT_EQ(WindowPartRect(27), (PictureRect{870, 107, 238, 104}));
    EXPECT_EQ(WindowPartRect(29), (PictureRect{871, 313, 146, 131}));
    EXPECT_EQ(WindowPartRect(30), (PictureRect{1109, 0, 238, 308}));
    EXPECT_EQ(WindowPartRect(31), (PictureRect{1349, 0, 187, 360}));
    EXPECT_EQ(WindowPartRect(32), PictureRect{});
    EXPECT_EQ(WindowPartRect(-1), PictureRect{});
}

TEST_F(GeometryTest, SpecificSkillBanners) {
    const std::pair<int, int> banners[] = {{0, 1}, {1, 0}, {4, 21}, {5, 18}, {7, 11}, {13, 13}, {14, 12}, {15, 20},
                                           {20, 17}, {23, 14}, {24, 14}, {25, 14}, {27, 19}, {29, 16}, {31, 15}, {999, 10}};
    for (auto [skill, part] : banners) EXPECT_EQ(SpecificSkillBannerPart(skill), part) << skill;
    // A skill without a banner gives -1, since 0 is a real part, the one for skill 1.
    EXPECT_EQ(SpecificSkillBannerPart(2), -1);
}

// The icon grid has 27 columns of 39 pixels: 158 is row 5, column 23, so it starts at 897, 195. In
// the button strip, 31 buttons of 12 pixels fill the first row and button 31 begins the next.
TEST_F(GeometryTest, IconGridAndButtons) {
    EXPECT_EQ(IconGridCell(0), (PictureRect{0, 0, 39, 39}));
    EXPECT_EQ(IconGridCell(27), (PictureRect{0, 39, 39, 39}));
    EXPECT_EQ(IconGridCell(158), (PictureRect{897, 195, 39, 39}));
    EXPECT_EQ(IconGridCell(159), PictureRect{});
    EXPECT_EQ(IconGridCell(1000), PictureRect{});  // the item-type default icon
    EXPECT_EQ(ButtonStripRect(0), (PictureRect{0, 0, 12, 12}));
    EXPECT_EQ(ButtonStripRect(30), (PictureRect{360, 0, 12, 12}));
    EXPECT_EQ(ButtonStripRect(31), (PictureRect{0, 12, 13, 14}));
    EXPECT_EQ(ButtonStripRect(36), (PictureRect{57, 12, 7, 7}));
    EXPECT_EQ(ButtonStripRect(40), (PictureRect{114, 12, 15, 16}));
    EXPECT_EQ(ButtonStripRect(41), PictureRect{});
}

TEST_F(GeometryTest, MoonCells) {
    // The sheet is split into 8 phases across and 10 months down with the remainder dropped: 805 /
    // 8 and 1009 / 10 both give 100.
    InitMoonCells(805, 1009);
    EXPECT_EQ(GetMoonSpriteRect(0, 0), (PictureRect{0, 0, 100, 100}));
    EXPECT_EQ(GetMoonSpriteRect(9, 7), (PictureRect{700, 900, 100, 100}));
    // Months and phases out of range are held at the nearest valid one, here month 0 and phase 7.
    EXPECT_EQ(GetMoonSpriteRect(-3, 12), GetMoonSpriteRect(0, 7));
    EXPECT_EQ(GetMoonSpriteRect(10, 0), GetMoonSpriteRect(9, 0));
    InitMoonCells(0, 1009);  // the sheet did not load
    // A zero width must also wipe the cells built by the first call, so every pair is read again.
    for (int m = 0; m < 10; ++m)
        for (int p = 0; p < 8; ++p) EXPECT_EQ(GetMoonSpriteRect(m, p), PictureRect{});
}
