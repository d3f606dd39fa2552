/*
 * Exercises StampHouse on the global world grid: a test floods the grid with one background tile,
 * stamps a house, then reads single cells back and counts the cells that differ from the
 * background. Nothing resets the grid between cases, so a missing FillGrid would let tiles of the
 * previous stamp into the next count. The checks cover the footprint, chosen pattern cells,
 * placement at the grid's edges, and the override list that is laid over the pattern or, in
 * overrides-only mode, written alone.
 */
#include "world/house_stamps.h"
#include "world/world_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Must not be a tile that the pattern writes: ChangedCells compares values, so a stamped cell
// holding 1 would look untouched.
constexpr uint16_t kBackground = 1;

void FillGrid(uint16_t tile) { std::fill(WorldGrid, WorldGrid + kWorldCellCount, tile); }

size_t ChangedCells() {
    return size_t(std::count_if(WorldGrid, WorldGrid + kWorldCellCount, [](uint16_t t) { return t != kBackground; }));
}

struct KindShape {
    uint8_t kind;
    int firstRowOffset, rows, cols;
    size_t cellsWritten;  // footprint cells minus the ones left as they were
};

// Kind 3 spans 20 * 19 = 380 cells but writes 356, as a 6 by 4 yard is left out. Offset -1 puts
// the first row above the anchor: kind 1 at row 100 covers rows 99 to 106.
constexpr KindShape kKinds[] = {
    {1, -1, 8, 9, 72},
    {2, 0, 10, 11, 110},
    {3, -1, 20, 19, 20 * 19 - 6 * 4},
};

TEST(StampHouse, EachKindWritesExactlyItsFootprint) {
    for (const KindShape& k : kKinds) {
        SCOPED_TRACE(int(k.kind));
        FillGrid(kBackground);
        const int row = 100, col = 200;
        StampHouse(k.kind, row, col, 0, {});
        EXPECT_EQ(ChangedCells(), k.cellsWritten);
        // Just outside the footprint on every side stays untouched.
        const int top = row + k.firstRowOffset, bottom = top + k.rows - 1, right = col + k.cols - 1;
        EXPECT_EQ(GetWorldTile(top - 1, col), kBackground);
        EXPECT_EQ(GetWorldTile(bottom + 1, col), kBackground);
        EXPECT_EQ(GetWorldTile(top, col - 1), kBackground);
        EXPECT_EQ(GetWorldTile(top, right + 1), kBackground);
        // Corners of the walls.
        EXPECT_EQ(GetWorldTile(bottom, col), 602);
        EXPECT_EQ(GetWorldTile(bottom, right), 602);

        // The overrides-only variant leaves the pattern out and writes just the list.
        FillGrid(kBackground);
        StampHouse(k.kind, row, col, 1, {{777, uint16_t(top), uint16_t(col)}});
        EXPECT_EQ(ChangedCells(), 1u);
        EXPECT_EQ(GetWorldTile(top, col), 777);
    }
}

TEST(StampHouse, PatternCellsOfEachKind) {
    FillGrid(kBackground);
    StampHouse(1, 10, 20, 0, {});
    for (int c = 20; c <= 28; ++c) EXPECT_EQ(GetWorldTile(9, c), 863);  // roof edge row at row - 1
    EXPECT_EQ(GetWorldTile(10, 23), 634);
    EXPECT_EQ(GetWorldTile(10, 24), 633);
    EXPECT_EQ(GetWorldTile(12, 28), 667);
    EXPECT_EQ(GetWorldTile(15, 27), 615);
    EXPECT_EQ(GetWorldTile(16, 22), 618);

    FillGrid(kBackground);
    StampHouse(2, 10, 20, 0, {});
    EXPECT_EQ(GetWorldTile(10, 24), 658);   // first row at the anchor row itself
    EXPECT_EQ(GetWorldTile(16, 25), 641);
    EXPECT_EQ(GetWorldTile(18, 22), 655);
    EXPECT_EQ(GetWorldTile(19, 25), 648);
    EXPECT_EQ(GetWorldTile(19, 30), 602);

    FillGrid(kBackground);
    StampHouse(3, 10, 20, 0, {});
    EXPECT_EQ(GetWorldTile(9, 38), 863);
    EXPECT_EQ(GetWorldTile(18, 33), 642);
    EXPECT_EQ(GetWorldTile(24, 36), 646);
    EXPECT_EQ(GetWorldTile(27, 34), 655);
    // The yard inside the wing keeps what was there: rows 12 to 17, columns 8 to 11.
    for (int r = 12; r <= 17; ++r)
        for (int c = 8; c <= 11; ++c) EXPECT_EQ(GetWorldTile(10 + r, 20 + c), kBackground) << r << "," << c;
    // The row right under the yard, offset 18, is written again across the same columns, which
    // fixes the yard's lower edge.
    for (int c = 8; c <= 11; ++c) EXPECT_EQ(GetWorldTile(28, 20 + c), 558);
}

TEST(StampHouse, FootprintsThatDoNotFitWriteNothingNotEvenOverrides) {
    struct Case {
        uint8_t kind;
        uint16_t row, col;
        bool fits;
    };
    // The last row and column are 2999. Kind 1 at row 2993 covers rows 2992 to 2999, and at column
    // 2991 it ends at 2999, so one more either way is refused. Kind 2 is refused at row 0 although
    // its first row is the anchor row itself.
    const Case cases[] = {
        {1, 1, 0, true},       {1, 0, 0, false},       {1, 2993, 2991, true},  {1, 2994, 0, false},
        {1, 5, 2992, false},   {2, 1, 0, true},        {2, 0, 5, false},       {2, 2990, 2989, true},
        {2, 2991, 0, false},   {2, 5, 2990, false},    {3, 2981, 2981, true},  {3, 2982, 0, false},
        {3, 5, 2982, false},   {3, 0, 0, false},       {0, 100, 100, false},   {4, 100, 100, false},
        {255, 100, 100, false}, {1, 3000, 5, false},   {2, 65535, 65535, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " at " << c.row << "," << c.col);
        FillGrid(kBackground);
        StampHouse(c.kind, c.row, c.col, 0, {{900, 50, 50}});
        EXPECT_EQ(GetWorldTile(50, 50), c.fits ? 900 : kBackground);
        // The override alone accounts for one changed cell, so a count above 1 means that the
        // pattern was written too.
        EXPECT_EQ(ChangedCells() > 1, c.fits);
    }
}

TEST(StampHouse, KindOneAtRowOneWritesRowZero) {
    FillGrid(kBackground);
    StampHouse(1, 1, 0, 0, {});
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(GetWorldTile(0, c), 863);
    EXPECT_EQ(GetWorldTile(7, 0), 602);
    EXPECT_EQ(GetWorldTile(8, 0), kBackground);
}

TEST(StampHouse, OverridesOnlyWritesJustTheValidListedTiles) {
    FillGrid(kBackground);
    // Tile 0 and row 3000 are skipped without stopping the list, so the third entry is still
    // written.
    StampHouse(2, 5, 5, 1, {{0, 5, 5}, {700, 3000, 1}, {701, 10, 10}});
    EXPECT_EQ(GetWorldTile(10, 10), 701);
    EXPECT_EQ(ChangedCells(), 1u);
}

TEST(StampHouse, OverridesWinOverThePatternAndLaterOnesWin) {
    FillGrid(kBackground);
    StampHouse(1, 10, 20, 0, {{500, 10, 20}, {501, 10, 20}, {502, 1, 2999}, {503, 2999, 3000}});
    EXPECT_EQ(GetWorldTile(10, 20), 501);   // pattern 602, then two overrides
    EXPECT_EQ(GetWorldTile(1, 2999), 502);  // overrides may lie outside the footprint
    // Column 3000 is dropped rather than clamped to the last column.
    EXPECT_EQ(GetWorldTile(2999, 2999), kBackground);
}

TEST(StampHouse, UnknownKindWithValidOverridesChangesNothing) {
    FillGrid(kBackground);
    StampHouse(4, 100, 100, 0, {{700, 100, 100}});
    StampHouse(4, 100, 100, 1, {{700, 100, 100}});
    EXPECT_EQ(ChangedCells(), 0u);
}

}  // namespace
