// Runs the built drevin-assets into a temporary folder and loads what it
// wrote through the client's own loaders. Textures need an X display (ctest
// runs under xvfb-run).
#include "data/sound_groups.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "world/fonts.h"
#include "world/guild_emblems.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the bytes as they are on disk, so comparing two results compares the files
// exactly. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every test of this fixture gets its own run of the tool in a fresh folder. The tests then open
// relative paths such as assets/Music, so they depend on folder_ being the working folder while
// they run.
class AssetsTool : public testing::Test {
protected:
    void SetUp() override {
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the bodies can
        // take the tool's output for granted.
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets not built at " << StandInAssetsToolPath();
        ASSERT_TRUE(RunStandInAssetsTool(folder_.Path()));
    }
    // As a member it is constructed before SetUp and lives until the test body has ended, so the
    // written files stay available throughout.
    TempWorkingFolder folder_;
};

TEST_F(AssetsTool, WritesEverySheetAndEmblemTheLoadersAskFor) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    // The files are checked by name before loading, because LoadTextureSheets reports a single
    // bool and could not say which sheet is absent.
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const std::string path = std::string(kGraphicsFolder) + TextureSheetStem(TextureSheetId(i)) + ".png";
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }
    ASSERT_TRUE(LoadTextureSheets());
    ASSERT_TRUE(LoadGuildEmblems());
    EXPECT_EQ(GetLoginBackgroundTexture().getSize(), sf::Vector2u(512, 512));
    // A default sf::Texture measures 0 by 0, so a width above 0 shows that the sheet holds an
    // image.
    for (int i = 0; i < SHEET_COUNT; ++i) EXPECT_GT(GetSheetTexture(TextureSheetId(i)).getSize().x, 0u) << i;
    for (int k = 0; k < kGuildEmblemCount; ++k) EXPECT_GT(GuildEmblemTexture(GuildEmblemName(k))->getSize().x, 0u) << k;

    // The rectangles the tables already cut fit their sheets.
    EXPECT_GE(GetSheetTexture(SHEET_MAIN_WINDOWS).getSize().x, 1962u);
    EXPECT_GE(GetSheetTexture(SHEET_5128).getSize().x, 1280u);
    EXPECT_GE(GetSheetTexture(SHEET_5144).getSize().x, 2304u);
    EXPECT_GE(GetSheetTexture(SHEET_5150).getSize().y, 1134u);
    // These are lower bounds: a sheet may be larger, but 23 cells of 126 pixels need at least
    // 2898, and the 30 cells of 110 below need 3300.
    EXPECT_GE(GetSheetTexture(SHEET_FX4100).getSize().x, 23u * 126u);
    EXPECT_GE(GetSheetTexture(SHEET_FX5000).getSize().x, 30u * 110u);
    EXPECT_GE(GetSheetTexture(SHEET_5300).getSize().x, 1079u);

    // The shutdown release keeps 5224 and the figure sheets.
    ReleaseGuildEmblems();
    ReleaseTextureSheets();
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        // Comparing the two bools checks both directions: a kept sheet must still have its size,
        // and a released one must be back to width 0.
        EXPECT_EQ(GetSheetTexture(sheet).getSize().x > 0, IsSheetKeptAtRelease(sheet)) << TextureSheetStem(sheet);
    }
    EXPECT_EQ(GuildEmblemTexture("usc")->getSize().x, 0u);
}

TEST_F(AssetsTool, WritesTheNineFonts) {
    ASSERT_TRUE(LoadFonts());
    // Font ids start at 1, so the loop includes kFontCount itself.
    for (int id = 1; id <= kFontCount; ++id) EXPECT_GT(FontByIndex(id).getLineSpacing(20), 0.f) << id;
}

TEST_F(AssetsTool, WritesAWorldMapOfVariedTerrain) {
    ASSERT_EQ(std::filesystem::file_size("assets/Drevin World"), 18'000'000u);
    ASSERT_TRUE(LoadWorldMap());
    size_t water = 0, trees = 0, rocks = 0, walls = 0, zero = 0, grass = 0;
    for (int i = 0; i < kWorldCellCount; ++i) {
        const uint16_t t = WorldGrid[i];
        // Each comparison adds 0 or 1 to its counter. A cell of 275 raises water and leaves grass
        // alone, since grass ends at 266.
        water += t == 275;
        trees += (t >= 359 && t <= 378) || (t >= 1257 && t <= 1271);  // the trees that can be chopped
        rocks += (t >= 386 && t <= 394) || (t >= 536 && t <= 544);   // the rocks that can be mined
        walls += t == 597 || t == 602;
        grass += t >= 256 && t <= 266;
        zero += t == 0;
    }
    // Unlike the minimums below, this is exact: one cell left at 0 fails the test.
    EXPECT_EQ(zero, 0u);
    EXPECT_GT(water, 100'000u);
    EXPECT_GT(grass, 1'000'000u);
    EXPECT_GT(trees, 10'000u);
    EXPECT_GT(rocks, 1'000u);
    EXPECT_GT(walls, 100u);
}

// The file's samples; empty when it does not decode.
std::vector<sf::Int16> DecodedSamples(const std::string& path) {
    sf::InputSoundFile file;
    if (!file.openFromFile(path)) return {};
    std::vector<sf::Int16> samples(file.getSampleCount());
    // The buffer is sized from the announced sample count, then cut to what read really delivered.
    // Otherwise unread zeros at the end would take part in the comparisons.
    samples.resize(file.read(samples.data(), samples.size()));
    return samples;
}

TEST_F(AssetsTool, WritesDistinctSoundsAndMusicForEveryIdTheClientPlays) {
    // The default music region's tracks, every member of the sound groups
    // and the sounds the client plays itself, each its own.
    std::vector<std::vector<sf::Int16>> tracks;
    for (int track : {1, 2, 3, 4, 5, 8}) {
        tracks.push_back(DecodedSamples("assets/Music/" + std::to_string(track) + ".ogg"));
        EXPECT_FALSE(tracks.back().empty()) << track;
    }
    // Each track is compared with its predecessor in the list, so 8 is held against 5. The index
    // starts at 1 because the first track has none.
    for (size_t i = 1; i < tracks.size(); ++i) EXPECT_NE(tracks[i], tracks[i - 1]) << i;

    std::vector<uint16_t> ids = {34, 141, 200, 201};
    for (uint16_t group = kFirstSoundGroup; group <= kLastSoundGroup; ++group)
        for (uint16_t id : SoundGroupMembers(group)) ids.push_back(id);
    std::map<uint16_t, std::vector<sf::Int16>> sounds;
    for (uint16_t id : ids)
        for (const char* kind : {".wav", ".ogg"}) {
            const std::vector<sf::Int16> samples = DecodedSamples("assets/Sounds/" + std::to_string(id) + kind);
            EXPECT_FALSE(samples.empty()) << id << kind;
            // Both formats must decode, but only the .wav samples are kept for comparing. Indexing
            // the map with an id that was not stored yields an empty vector, so two absent sounds
            // would compare equal and fail the check below.
            if (std::string(kind) == ".wav") sounds[id] = samples;
        }
    // The two members of group 7 can be told apart.
    EXPECT_NE(sounds[134], sounds[135]);
}

TEST_F(AssetsTool, RunningAgainOverwritesWithTheSameFiles) {
    const std::string map = ReadAll("assets/Drevin World");
    std::vector<std::string> sheets;
    for (int i = 0; i < SHEET_COUNT; ++i)
        sheets.push_back(ReadAll(std::string(kGraphicsFolder) + TextureSheetStem(TextureSheetId(i)) + ".png"));
    // Cutting files to 10 bytes makes the second run prove itself: a tool that left existing files
    // alone would leave the short map behind, and the comparison would fail.
    std::filesystem::resize_file("assets/Drevin World", 10);
    std::filesystem::resize_file("assets/Graphics/5128.png", 10);
    ASSERT_TRUE(RunStandInAssetsTool(folder_.Path()));
    EXPECT_EQ(ReadAll("assets/Drevin World"), map);
    for (int i = 0; i < SHEET_COUNT; ++i)
        EXPECT_EQ(ReadAll(std::string(kGraphicsFolder) + TextureSheetStem(TextureSheetId(i)) + ".png"), sheets[size_t(i)])
            << TextureSheetStem(TextureSheetId(i));
}

TEST(AssetsToolUsage, WithoutAFolderItFails) {
    // The shell also returns a non-zero status for a program it cannot find, so without this check
    // the test would pass with no tool present.
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets not built";
    // The single quotes keep a path with spaces together as one shell word.
    EXPECT_NE(std::system(("'" + StandInAssetsToolPath() + "' 2>/dev/null").c_str()), 0);
}

}  // namespace
