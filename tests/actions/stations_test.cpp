/*
 * Checks when the player counts as facing an alchemy station, a forge, a fire or water. A case
 * starts from Restart, which empties the records and tiles and puts the player back, then places
 * tiles by their step from the player and sets the facing. The facing lives in the visible cells
 * and the tiles in the world grid, and the checks under test combine the two. Forges follow rules
 * of their own, in which tile, position and facing all matter, while a fire can also be an item on
 * the ground.
 */
#include <gtest/gtest.h>

#include "actions/stations.h"
#include "state/game_state.h"
#include "support/world_state_fixture.h"
#include "world/world_grid.h"

namespace {
// The player stands on map cell (113, 213).
constexpr int kRow = 100;
constexpr int kCol = 200;

class StationTest : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        Restart();
    }
    // Empty records and tiles, the player at (kRow, kCol) facing 0.
    static void Restart() {
        ResetGameStateRecords();
        ClearWorldTiles();
        // The records hold the view origin, and the player stands 13 rows and columns further on,
        // which is why Put adds 13: step (0, 1) lands on map cell (113, 214).
        GetPlayerState().row = kRow;
        GetPlayerState().col = kCol;
        Face(0);
    }
    static void Face(int facing) { GetVisibleCells().facing[kPlayerScreenCell] = static_cast<uint16_t>(facing); }
    static void Put(int rowStep, int colStep, uint16_t tile) { SetWorldTile(kRow + 13 + rowStep, kCol + 13 + colStep, tile); }
    static void PutFaced(int facing, uint16_t tile) {
        GridStep step;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(FacingStep(facing, step));
        Put(step.row, step.col, tile);
    }
};
}  // namespace

TEST_F(StationTest, FacingSteps) {
    // Indexed by facing. The eight cells form a ring round the player, so facing f + 4 looks the
    // opposite way.
    const int cells[8] = {110, 91, 73, 72, 71, 89, 108, 109};
    for (int f = 0; f < 8; ++f) EXPECT_EQ(FacedScreenCell(f), cells[f]);
    GridStep step;
    EXPECT_FALSE(FacingStep(8, step));
    EXPECT_EQ(FacedScreenCell(-1), -1);
}

TEST_F(StationTest, AlchemyStation) {
    for (int f = 0; f < 8; ++f) {
        Restart();
        Face(f);
        EXPECT_FALSE(IsFacingAlchemyStation());
        PutFaced(f, f % 2 ? 1246 : 1256);
        EXPECT_TRUE(IsFacingAlchemyStation()) << f;
        Face((f + 4) % 8);
        EXPECT_FALSE(IsFacingAlchemyStation()) << f;
    }
    Restart();
    PutFaced(0, 1257);
    EXPECT_FALSE(IsFacingAlchemyStation());
    Face(9);
    EXPECT_FALSE(IsFacingAlchemyStation());
    // The facing is still 9, which names no cell, so the bank alone makes this pass.
    GetPlayerState().proximity.inBank = true;  // in a bank every test passes
    EXPECT_TRUE(IsFacingAlchemyStation());
}

TEST_F(StationTest, ForgeRules) {
    struct Case { int rowStep, colStep; uint16_t tile; int facing; bool expected; };
    // A forge tile can count from a facing that does not point at it. 644 at (0, +1) is the cell
    // of facing 3 and passes there, but it passes for facing 2 as well, and fails for facing 4.
    const Case cases[] = {
        {0, 1, 644, 2, true},  {0, 1, 644, 3, true},  {0, 1, 644, 4, false},
        {1, 1, 644, 3, true},  {1, 1, 644, 4, true},  {1, 1, 644, 2, false},
        {-1, 1, 645, 2, true}, {-1, 1, 645, 3, false},
        {0, 1, 645, 2, true},  {0, 1, 645, 3, true},
        {1, -1, 1180, 6, true}, {1, -1, 1180, 5, false},
        {1, 0, 1180, 5, true}, {1, 0, 1181, 5, true}, {1, 0, 1181, 4, false},
        {1, 1, 1181, 4, true}, {1, 1, 1181, 3, false},
    };
    for (const Case& c : cases) {
        Restart();
        Put(c.rowStep, c.colStep, c.tile);
        Face(c.facing);
        EXPECT_EQ(IsFacingForge(), c.expected) << c.tile << " at (" << c.rowStep << "," << c.colStep << ") facing " << c.facing;
    }
}

TEST_F(StationTest, ForgeHalvesCountOnce) {
    // With 644 on both (0, +1) and (+1, +1), facing 4 fails.
    Put(0, 1, 644);
    // Alone, this tile would pass for facing 4, as in the rules above. The second 644 beside it
    // takes that away.
    Put(1, 1, 644);
    Face(4);
    EXPECT_FALSE(IsFacingForge());
    Face(3);
    EXPECT_TRUE(IsFacingForge());
    Restart();
    // The same for 645: the one at (0, +1) passes for facing 3 by itself, but not with another at
    // (-1, +1).
    Put(-1, 1, 645);
    Put(0, 1, 645);
    Face(3);
    EXPECT_FALSE(IsFacingForge());
}

TEST_F(StationTest, ForgeTileFacedAndBadFacings) {
    for (int f = 0; f < 8; ++f) {
        Restart();
        PutFaced(f, 738);
        Face(f);
        EXPECT_TRUE(IsFacingForge()) << f;
    }
    Restart();
    // This forge would pass for facing 5, so the refusals below come from the facing and not from
    // a lack of tiles.
    Put(1, 0, 1180);
    for (int bad : {8, 9, 255, 65535}) {
        Face(bad);
        EXPECT_FALSE(IsFacingForge()) << bad;
        EXPECT_FALSE(IsFacingFire()) << bad;
        EXPECT_FALSE(IsFacingWater()) << bad;
    }
}

TEST_F(StationTest, FireRules) {
    struct Case { int rowStep, colStep; uint16_t tile; int facing; bool expected; };
    const Case cases[] = {
        {0, 1, 683, 3, true}, {0, 1, 683, 2, false},
        {1, 0, 692, 5, true}, {1, 0, 784, 5, true}, {1, 0, 784, 4, false},
        {-1, -1, 933, 0, true}, {0, -1, 972, 7, true}, {1, 1, 983, 4, true}, {1, 1, 983, 3, false},
        {1, 0, 1181, 5, true},  // a forge is a fire too
    };
    for (const Case& c : cases) {
        Restart();
        Put(c.rowStep, c.colStep, c.tile);
        Face(c.facing);
        EXPECT_EQ(IsFacingFire(), c.expected) << c.tile << " facing " << c.facing;
    }
}

TEST_F(StationTest, FireLyingOnTheGround) {
    for (uint16_t code : {8, 50}) {
        for (int f = 0; f < 8; ++f) {
            Restart();
            Face(f);
            GetVisibleCells().groundItem[kPlayerScreenCell] = code;  // on the player's own cell
            EXPECT_TRUE(IsFacingFire());
            Restart();
            Face(f);
            GetVisibleCells().groundItem[static_cast<std::size_t>(FacedScreenCell(f))] = code;
            EXPECT_TRUE(IsFacingFire());
            // One step of turning moves the faced cell off the item, so only the player's own cell
            // and the faced one count.
            Face((f + 1) % 8);
            EXPECT_FALSE(IsFacingFire());
        }
    }
    Restart();
    GetVisibleCells().groundItem[kPlayerScreenCell] = 9;
    EXPECT_FALSE(IsFacingFire());
}

TEST_F(StationTest, NoWaterOffTheMapOrOnPlainTiles) {
    // The player's own cell is then 2990 + 13 = 3003 in both directions.
    GetPlayerState().row = 2990;  // faced cells beyond the map read as tile 0
    GetPlayerState().col = 2990;
    for (int f = 0; f < 8; ++f) {
        Face(f);
        EXPECT_FALSE(IsFacingWater());
        EXPECT_FALSE(IsFacingForge());
    }
}
