/*
 * Writes map files of chosen sizes into a temporary folder, loads them into the global WorldGrid
 * and compares the cells, the result and the exact error line. A file of the wrong size still
 * loads with a message; only one that cannot be opened fails. The grid is shared by the whole
 * process, so the fixture clears it around each test, and some tests fill it with 555 first to
 * tell a written 0 from an untouched cell.
 */
#include "support/temp_folder.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// 3000 rows of 3000 cells, two bytes each.
constexpr size_t kMapBytes = 18'000'000;
constexpr const char* kMapPath = "assets/Drevin World";

// Each test starts and ends with every cell 0.
class WorldMapFile : public ::testing::Test {
protected:
    void SetUp() override { ClearWorldTiles(); }
    void TearDown() override { ClearWorldTiles(); }
};
using WorldGridCells = WorldMapFile;

// Cell i of a file holds i mod 65521, so every cell can be checked.
std::vector<uint8_t> CountingMap(size_t bytes) {
    // The values fit in two bytes and do not repeat in step with the rows, so a shifted row or
    // block shows. Cell 3000 is stored as 0B B8. With an odd size the last byte belongs to no
    // whole cell and stays 0.
    std::vector<uint8_t> map(bytes);
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        const uint16_t v = uint16_t((i / 2) % 65521);
        map[i] = uint8_t(v >> 8);
        map[i + 1] = uint8_t(v);
    }
    return map;
}

TEST_F(WorldMapFile, ReadsBigEndianTileIdsRowMajor) {
    TempWorkingFolder folder;
    std::vector<uint8_t> map = CountingMap(kMapBytes);
    map[0] = 0x01, map[1] = 0x2C;                          // cell (0, 0): tile 300
    map[kMapBytes - 2] = 0x03, map[kMapBytes - 1] = 0xE8;  // cell (2999, 2999): tile 1000
    folder.Write(kMapPath, map);

    ASSERT_TRUE(LoadWorldMap());
    EXPECT_EQ(GetWorldTile(0, 0), 300);
    EXPECT_EQ(GetWorldTile(2999, 2999), 1000);
    // The first coordinate selects the run of 3000 cells.
    EXPECT_EQ(GetWorldTile(0, 1), 1);
    EXPECT_EQ(GetWorldTile(1, 0), 3000);
    EXPECT_EQ(GetWorldTile(500, 7), (500 * 3000 + 7) % 65521);   // second block of 500 rows
    EXPECT_EQ(GetWorldTile(2500, 2998), (2500 * 3000 + 2998) % 65521);
    // The first and last cells are left out because they were overwritten above.
    for (size_t i = 1; i + 1 < size_t(kWorldCellCount); ++i)
        ASSERT_EQ(WorldGrid[i], i % 65521) << "cell " << i;
}

TEST_F(WorldMapFile, BytesPastTheGridAreIgnoredWithOneLineGivingTheSize) {
    TempWorkingFolder folder;
    std::vector<uint8_t> map(kMapBytes + 1000, 0);
    map[kMapBytes - 1] = 7;
    // Any of these bytes reaching a cell would show as a large tile id.
    std::fill(map.begin() + kMapBytes, map.end(), 0xFF);
    folder.Write(kMapPath, map);

    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadWorldMap());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "'assets/Drevin World' holds 18001000 bytes instead of 18000000: the bytes past the map are ignored\n");
    EXPECT_EQ(GetWorldTile(2999, 2999), 7);
}

TEST_F(WorldMapFile, AMissingFileOrAFolderEndsStartUpWithTheErrorLine) {
    // On Linux a folder can be opened for reading and fails only when read, yet it has to end in
    // the same line as a missing file.
    for (bool folderOfThatName : {false, true}) {
        SCOPED_TRACE(folderOfThatName ? "a folder" : "missing");
        TempWorkingFolder folder;
        if (folderOfThatName) std::filesystem::create_directories(kMapPath);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadWorldMap());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to open 'assets/Drevin World'\n");
    }
}

TEST_F(WorldMapFile, AShortFileIsReadAsFarAsItGoesAndTheCellsPastItsEndReadZero) {
    struct Case {
        const char* name;
        size_t bytes;
    };
    for (const Case& c : {Case{"empty", 0}, Case{"one row", 6000}, Case{"half a cell more", 6001},
                          Case{"into the second slice", 5'000'000}, Case{"one byte short", kMapBytes - 1}}) {
        SCOPED_TRACE(c.name);
        TempWorkingFolder folder;
        std::vector<uint8_t> map = CountingMap(c.bytes);
        // Setting the low bit of each cell's second byte keeps every cell in the file from being
        // 0, so a 0 in the grid can only lie past the file's end.
        for (size_t i = 1; i < map.size(); i += 2) map[i] |= 1;  // no zero cells in the file
        // This byte must not turn up in a cell: with 6001 bytes, cell 3000 has only its first half
        // and reads 0.
        if (c.bytes % 2 == 1) map.back() = 0xAB;                  // the half cell's first byte
        folder.Write(kMapPath, map);
        // What an earlier load left does not show through.
        std::fill(WorldGrid, WorldGrid + kWorldCellCount, uint16_t(555));

        testing::internal::CaptureStderr();
        EXPECT_TRUE(LoadWorldMap());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "'assets/Drevin World' holds " + std::to_string(c.bytes) +
                      " bytes instead of 18000000: the cells past its end read 0\n");
        // Rounds down, so a half cell counts as past the end: 6001 bytes hold 3000 cells, and one
        // byte short of the full map leaves only the last cell 0.
        const size_t cells = c.bytes / 2;
        for (size_t i = 0; i < cells; ++i) ASSERT_EQ(WorldGrid[i], (i % 65521) | 1) << "cell " << i;
        EXPECT_TRUE(std::all_of(WorldGrid + cells, WorldGrid + kWorldCellCount, [](uint16_t t) { return t == 0; }));
    }
}

TEST_F(WorldGridCells, CellsOutsideTheMapReadAsTileZero) {
    std::fill(WorldGrid, WorldGrid + kWorldCellCount, uint16_t(555));
    // Both coordinates need their own check: (0, 3000) would otherwise land on cell (1, 0). With 1
    // << 30 the multiplication by 3000 would overflow an int, so the check has to come before it.
    const int outside[][2] = {{-1, 0}, {0, -1}, {3000, 0}, {0, 3000}, {-1, -1}, {3000, 3000},
                              {1 << 30, 5}, {5, -(1 << 30)}};
    for (const auto& cell : outside) EXPECT_EQ(GetWorldTile(cell[0], cell[1]), 0) << cell[0] << "," << cell[1];
    EXPECT_EQ(GetWorldTile(0, 0), 555);
    EXPECT_EQ(GetWorldTile(2999, 2999), 555);
    EXPECT_EQ(GetWorldTile(2999, 0), 555);
}

}  // namespace
