// The tile definition table, its bounded reads and the rock and tree tests.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "data/tile_defs.h"

namespace {
// Checks the tile table that InitTileDefTable builds, through GetTileDef reads: totals over all
// ids, chosen rows, block layouts, shared pictures and ids outside the table. Some tests overwrite
// records with DefineTile, and the table is shared by the whole process, so the fixture rebuilds
// it before and after each test and no order of tests is needed. Rect and SurfaceKind turn a
// record into values that compare in one step, while ExpectDefault and ExpectEmpty describe the
// two kinds of blank record. The rock and tree ranges are tested alone first, then against the
// table's terrain.
class TileDefTest : public ::testing::Test {
protected:
    void SetUp() override { InitTileDefTable(); }
    void TearDown() override { InitTileDefTable(); }
};

// Copies the four values, so results from different records can be compared. The order matters to
// callers using std::get: index 2 is the width and index 3 the height.
auto Rect(const TileDef& d) { return std::make_tuple(d.left, d.top, d.width, d.height); }

// An id inside the table without a definition still reads as an object with flagB set, on sheet
// 5128. The id only labels failures.
void ExpectDefault(const TileDef& d, int id) {
    EXPECT_EQ(Rect(d), std::make_tuple(0, 0, 0, 0)) << id;
    EXPECT_EQ(d.sheet, 5128u) << id;
    EXPECT_EQ(d.baseTile, 0u) << id;
    EXPECT_EQ(d.isObject, 1) << id;
    EXPECT_EQ(d.flagB, 1) << id;
    EXPECT_EQ(d.surfaceFlag + d.water + d.anySurface + d.isDoor, 0) << id;
    EXPECT_EQ(d.terrain, 0) << id;
}

// Differs from the default record in isObject and flagB, which are 0 here. That difference is how
// a test tells an id outside the table from an undefined one inside it.
void ExpectEmpty(const TileDef& d, int64_t id) {
    EXPECT_EQ(Rect(d), std::make_tuple(0, 0, 0, 0)) << id;
    EXPECT_EQ(d.sheet, 5128u) << id;
    EXPECT_EQ(d.baseTile, 0u) << id;
    EXPECT_EQ(d.isObject + d.flagB + d.surfaceFlag + d.water + d.anySurface + d.isDoor, 0) << id;
    EXPECT_EQ(d.terrain, 0) << id;
}

// Water and plain records also set anySurface, so it must be tested last. Tile 275 gives 2 through
// water; tile 904 has anySurface alone and gives 3.
int SurfaceKind(const TileDef& d) {
    if (d.water) return 2;
    if (d.surfaceFlag) return 1;
    return d.anySurface ? 3 : 0;
}

TEST_F(TileDefTest, CountsOfTheDefinitions) {
    int defined = 0, ground = 0, water = 0, doors = 0, plain = 0, plainGround = 0, any = 0;
    std::map<uint32_t, int> perSheet;
    std::set<int> terrains;
    for (int id = 0; id < kTileDefCount; ++id) {
        const TileDef& d = GetTileDef(id);
        // A zero width marks an id without a definition. It must hold the untouched default record
        // and stays out of the totals.
        if (d.width == 0) {
            ExpectDefault(d, id);
            continue;
        }
        ++defined;
        EXPECT_LE(id, 1271);
        EXPECT_GT(d.height, 0) << id;
        ++perSheet[d.sheet];
        terrains.insert(d.terrain);
        ground += d.isObject == 0;
        water += d.water;
        doors += d.isDoor;
        plain += d.surfaceFlag;
        // Ground with a plain surface. With the totals below, 441 - 394 = 47 plain records are
        // objects.
        plainGround += d.surfaceFlag && d.isObject == 0;
        any += d.anySurface;
        // Ground never carries flagB. The reverse does not hold: door tiles are objects and have
        // flagB 0 as well.
        if (d.isObject == 0) {
            EXPECT_EQ(d.flagB, 0) << id;
        }
    }
    EXPECT_EQ(defined, 925);
    EXPECT_EQ(ground, 467);
    EXPECT_EQ(water, 35);
    EXPECT_EQ(doors, 10);
    EXPECT_EQ(plain, 441);
    EXPECT_EQ(plainGround, 394);
    // Each plain or water record counts here too; the one left over is the record of surface kind
    // 3, tile 904.
    EXPECT_EQ(any, 441 + 35 + 1);
    // The counts add up to the 925 definitions. Comparing whole maps also fails when a definition
    // names a sheet not listed here.
    const std::map<uint32_t, int> sheets = {{1, 1},      {5000, 15}, {5128, 311}, {5148, 162}, {5150, 3},
                                            {5173, 110}, {5217, 84}, {5221, 87},  {5235, 88},  {5552, 64}};
    EXPECT_EQ(perSheet, sheets);
    EXPECT_EQ(terrains.count(6), 0u);
    // The set is sorted, so its first and last elements are the lowest and highest terrain in use.
    EXPECT_EQ(*terrains.begin(), 0);
    EXPECT_EQ(*terrains.rbegin(), 19);
}

TEST_F(TileDefTest, TellingRows) {
    struct Row {
        int id, left, top, width, height;
        uint32_t sheet, baseTile;
        int isObject, flagB, surfaceKind, terrain;
    };
    const Row rows[] = {
        {37, 607, 1038, 135, 96, 5150, 0, 1, 1, 0, 0},    {256, 1, 1, 63, 64, 5128, 0, 0, 0, 1, 12},
        {275, 129, 347, 63, 64, 5128, 0, 0, 0, 2, 9},     {359, 193, 1, 69, 180, 5128, 263, 1, 1, 0, 4},
        {386, 645, 1, 63, 151, 5217, 399, 1, 1, 0, 10},   {536, 645, 1, 63, 151, 5128, 256, 1, 1, 0, 10},
        {629, 1, 479, 63, 190, 5148, 608, 1, 0, 1, 1},    {904, 257, 383, 63, 64, 5221, 0, 0, 0, 3, 15},
        {961, 1217, 533, 63, 64, 5128, 0, 0, 0, 2, 13},   {1257, 1, 1, 140, 184, 5000, 398, 1, 1, 0, 4},
    };
    for (const Row& r : rows) {
        const TileDef& d = GetTileDef(r.id);
        EXPECT_EQ(Rect(d), std::make_tuple(r.left, r.top, r.width, r.height)) << r.id;
        EXPECT_EQ(d.sheet, r.sheet) << r.id;
        EXPECT_EQ(d.baseTile, r.baseTile) << r.id;
        EXPECT_EQ(d.isObject, r.isObject) << r.id;
        EXPECT_EQ(d.flagB, r.flagB) << r.id;
        EXPECT_EQ(SurfaceKind(d), r.surfaceKind) << r.id;
        EXPECT_EQ(d.terrain, r.terrain) << r.id;
    }
}

// Within a block, ids run down four rows and then move one column right, with steps of 65 down and
// 64 across. From 403 at (385, 347), 406 is three rows down at 347 + 3 * 65 = 542, and 407 starts
// the next column at 385 + 64 = 449.
TEST_F(TileDefTest, BlocksLaidOutFourToAColumn) {
    struct Row {
        int id;
        uint32_t sheet;
        int left, top;
    };
    const Row rows[] = {
        {403, 5128, 385, 347},  {406, 5128, 385, 542}, {407, 5128, 449, 347},  {418, 5128, 577, 542},
        {423, 5128, 641, 347},  {439, 5128, 1, 607},   {502, 5128, 961, 802},  {503, 5217, 1, 607},
        {534, 5217, 449, 802},  {1049, 5217, 385, 347}, {1080, 5217, 833, 542}, {1110, 5235, 65, 333},
        {1141, 5235, 513, 528}, {1146, 5235, 65, 593}, {1177, 5235, 513, 788}, {1182, 5552, 1, 1},
        {1213, 5552, 449, 196}, {1214, 5552, 1, 261},  {1245, 5552, 449, 456},
    };
    for (const Row& r : rows) {
        const TileDef& d = GetTileDef(r.id);
        // The pictures are one pixel smaller than the steps each way, which leaves a one-pixel gap
        // between neighbours.
        EXPECT_EQ(Rect(d), std::make_tuple(r.left, r.top, 63, 64)) << r.id;
        EXPECT_EQ(d.sheet, r.sheet) << r.id;
    }
    // The object blocks are objects of surface kind 0 without a floor.
    for (int id : {1110, 1141, 1146, 1177}) {
        EXPECT_EQ(GetTileDef(id).isObject, 1) << id;
        EXPECT_EQ(SurfaceKind(GetTileDef(id)), 0) << id;
        EXPECT_EQ(GetTileDef(id).baseTile, 0u) << id;
        EXPECT_EQ(GetTileDef(id).terrain, 3) << id;
    }
}

TEST_F(TileDefTest, WaterAndDoorTiles) {
    std::set<int> water, doors;
    for (int id = 0; id < kTileDefCount; ++id) {
        if (GetTileDef(id).water) water.insert(id);
        if (GetTileDef(id).isDoor) doors.insert(id);
    }
    // The single ids and the four ranges make 3 + 4 + 12 + 4 + 12 = 35, the water total of the
    // count test. The last two ranges are the first two moved on by 64 ids.
    std::set<int> expectedWater = {275, 903, 961};
    for (int id = 439; id <= 442; ++id) expectedWater.insert(id);
    for (int id = 459; id <= 470; ++id) expectedWater.insert(id);
    for (int id = 503; id <= 506; ++id) expectedWater.insert(id);
    for (int id = 523; id <= 534; ++id) expectedWater.insert(id);
    EXPECT_EQ(water, expectedWater);
    EXPECT_EQ(doors, (std::set<int>{629, 633, 693, 694, 713, 782, 810, 823, 1085, 1088}));
    for (int id : doors) {
        EXPECT_EQ(GetTileDef(id).isObject, 1) << id;
        EXPECT_EQ(GetTileDef(id).flagB, 0) << id;
        EXPECT_EQ(SurfaceKind(GetTileDef(id)), 1) << id;
    }
}

TEST_F(TileDefTest, SharedPicturesAndFloors) {
    // One object over eleven floors.
    const uint32_t floors[] = {256, 399, 553, 575, 576, 608, 402, 902, 1097, 401, 990};
    for (int i = 0; i < 11; ++i) {
        // Covers ids 1246 to 1256, which end just before the second tree range at 1257.
        EXPECT_EQ(GetTileDef(1246 + i).baseTile, floors[i]) << 1246 + i;
        EXPECT_EQ(Rect(GetTileDef(1246 + i)), Rect(GetTileDef(1246))) << 1246 + i;
        EXPECT_EQ(GetTileDef(1246 + i).sheet, 5221u);
    }
    // The mineable rocks: the same nine pictures on two sheets, over two floors.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Rect(GetTileDef(386 + i)), Rect(GetTileDef(536 + i))) << i;
        EXPECT_EQ(GetTileDef(386 + i).baseTile, 399u);
        EXPECT_EQ(GetTileDef(536 + i).baseTile, 256u);
    }
    // Left and top come from the record itself, so this line fixes only the size, 63 by 103.
    EXPECT_EQ(Rect(GetTileDef(1)), std::make_tuple(GetTileDef(1).left, GetTileDef(1).top, 63, 103));
    EXPECT_EQ(Rect(GetTileDef(2)), Rect(GetTileDef(1)));
    EXPECT_EQ(Rect(GetTileDef(99)), Rect(GetTileDef(1)));
    EXPECT_EQ(std::get<2>(Rect(GetTileDef(12))), 227);
    EXPECT_EQ(std::get<3>(Rect(GetTileDef(12))), 178);
    for (int id : {1, 2, 3, 4, 12, 95, 99}) EXPECT_EQ(GetTileDef(id).baseTile, 0u) << id;
    // Only one ground picture names a floor, and nothing reads it.
    EXPECT_EQ(GetTileDef(632).baseTile, 608u);
    EXPECT_EQ(GetTileDef(632).isObject, 0);
    // The only definition on sheet 1, as the per-sheet counts show.
    EXPECT_EQ(GetTileDef(929).sheet, 1u);
}

// A stand-in sheet paints each picture where its rectangle is, so two ids
// may only meet on a sheet when they show the very same picture.
TEST_F(TileDefTest, PicturesOnASheetDoNotOverlap) {
    struct Picture {
        uint32_t sheet;
        int left, top, width, height;
    };
    std::vector<Picture> pictures;
    for (int id = 0; id < kTileDefCount; ++id) {
        const TileDef& d = GetTileDef(id);
        if (d.width == 0) continue;
        EXPECT_GE(d.left, 1) << id;
        EXPECT_GE(d.top, 1) << id;
        // Sheet 1 is treated as the default sheet, so tile 929 is also compared with the pictures
        // there.
        Picture p{d.sheet == 1 ? kDefaultTileSheet : d.sheet, d.left, d.top, d.width, d.height};
        bool same = false;
        for (const Picture& q : pictures) {
            if (q.sheet != p.sheet) continue;
            // An identical rectangle is a shared picture and is not stored twice. The search can
            // stop because the stored copy is itself compared with the others on its sheet.
            if (std::tie(q.left, q.top, q.width, q.height) == std::tie(p.left, p.top, p.width, p.height)) {
                same = true;
                break;
            }
            // Right and bottom edges are exclusive, so touching pictures count as apart. One
            // separated axis is enough.
            const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left ||
                               p.top + p.height <= q.top || q.top + q.height <= p.top;
            EXPECT_TRUE(apart) << "tile " << id << " overlaps a picture at " << q.left << "," << q.top;
        }
        if (!same) pictures.push_back(p);
    }
}

TEST_F(TileDefTest, ReadsOutsideTheTable) {
    // Takes both ends of the table, 0 and 2599, and 1272, the first id after the last definition.
    for (int id : {0, 5, 1272, 2000, 2599}) ExpectDefault(GetTileDef(id), id);
    for (int64_t id : {2600LL, 2601LL, 65535LL, -1LL, -2600LL, static_cast<long long>(INT_MIN),
                       static_cast<long long>(INT_MAX)}) {
        // The listed values all fit in 32 bits, so the cast changes none of them.
        ExpectEmpty(GetTileDef(static_cast<int32_t>(id)), id);
    }
    // The empty record is a constant apart from the table.
    EXPECT_NE(&GetTileDef(2600), &GetTileDef(2599));
}

TEST_F(TileDefTest, DefineTileSurfaceKindsAndBounds) {
    DefineTile(629, 1, 2, 3, 4, 5000, 7, 0, 1, kSurfaceKindPlain, 5);
    // Defining the same id again must clear the plain flag of the first call. No argument concerns
    // doors, yet 629 still reads as a door afterwards.
    DefineTile(629, 1, 2, 3, 4, 5000, 7, 0, 1, kSurfaceKindWater, 5);
    const TileDef& d = GetTileDef(629);
    EXPECT_EQ(d.water, 1);
    EXPECT_EQ(d.anySurface, 1);
    EXPECT_EQ(d.surfaceFlag, 0);
    EXPECT_EQ(d.isDoor, 1);
    EXPECT_EQ(Rect(d), std::make_tuple(1, 2, 3, 4));
    EXPECT_EQ(d.sheet, 5000u);
    EXPECT_EQ(d.baseTile, 7u);
    EXPECT_EQ(d.terrain, 5);

    // Columns are surfaceFlag, water and anySurface, one row for each kind below. Kinds outside 1
    // to 3 set none of them.
    const int expected[][3] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}};
    const int32_t kinds[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) {
        // Reusing one id shows that flags do not linger: kind 4 must clear the anySurface that
        // kind 3 set.
        DefineTile(1500, 0, 0, 63, 64, 5128, 0, 0, 0, kinds[i], 0);
        const TileDef& t = GetTileDef(1500);
        EXPECT_EQ(std::make_tuple(int(t.surfaceFlag), int(t.water), int(t.anySurface)),
                  std::make_tuple(expected[i][0], expected[i][1], expected[i][2]))
            << kinds[i];
    }

    // Writes outside the table must be ignored. The reads below check that the empty record and
    // both ends of the table are unchanged.
    DefineTile(2600, 9, 9, 9, 9, 1, 1, 1, 1, 2, 9);
    DefineTile(-1, 9, 9, 9, 9, 1, 1, 1, 1, 2, 9);
    DefineTile(INT_MIN, 9, 9, 9, 9, 1, 1, 1, 1, 2, 9);
    ExpectEmpty(GetTileDef(2600), 2600);
    ExpectDefault(GetTileDef(2599), 2599);
    ExpectDefault(GetTileDef(0), 0);
}

// Needs no fixture, as the ranges are tested without building the table: rocks 386 to 394, trees
// 359 to 378 and 1257 to 1271.
TEST(TileKindTest, RocksAndTrees) {
    for (int id : {386, 390, 394, 536, 540, 544}) EXPECT_TRUE(IsRockTile(id)) << id;
    // 386 + 65536 would pass as 386 if the id were cut to 16 bits, so it must be refused.
    for (int id : {385, 395, 535, 545, 0, -386, 386 + 65536, INT_MIN}) EXPECT_FALSE(IsRockTile(id)) << id;
    for (int id : {359, 370, 378, 1257, 1264, 1271}) EXPECT_TRUE(IsTreeTile(id)) << id;
    for (int id : {358, 379, 1256, 1272, 0, -359, INT_MAX}) EXPECT_FALSE(IsTreeTile(id)) << id;
}

// Checks one direction only: a rock or tree id must have the matching terrain, but other ids may
// share that terrain.
TEST_F(TileDefTest, RocksAndTreesAreTheTablesRocksAndTrees) {
    for (int id = 0; id < kTileDefCount; ++id) {
        if (IsRockTile(id)) {
            EXPECT_EQ(GetTileDef(id).terrain, 10) << id;
        }
        if (IsTreeTile(id)) {
            EXPECT_EQ(GetTileDef(id).terrain, 4) << id;
            EXPECT_EQ(GetTileDef(id).isObject, 1) << id;
        }
    }
}
}  // namespace
