// Texture tests need an X display (ctest runs them under xvfb-run): even an
// empty texture object opens the shared graphics context.
#include "support/temp_folder.h"
#include "world/guild_emblems.h"
#include "world/texture_sheets.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

// A macro, since GTEST_SKIP returns from the function it stands in: inside a helper it would leave
// only the helper and the test would go on. The do/while makes it one statement.
#define REQUIRE_DISPLAY()                                                  \
    do {                                                                   \
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display"; \
    } while (0)

// The 4 by 3 size is what the tests look for: a loaded sheet has it, while an empty texture is 0
// by 0. A failed ASSERT ends only this helper, not the test that called it.
void WriteSmallPng(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sf::Image image;
    image.create(4, 3, sf::Color(200, 10, 10));
    ASSERT_TRUE(image.saveToFile(path));
}

// The path is relative, so a TempWorkingFolder has to be in place before anything is written to
// it. SHEET_5000 gives "assets/Graphics/5000.png".
std::string SheetPath(int i) { return std::string(kGraphicsFolder) + TextureSheetStem(TextureSheetId(i)) + ".png"; }

TEST(TextureSheets, StemsAreTheFileNamesInLoadOrder) {
    EXPECT_STREQ(TextureSheetStem(SHEET_LOGIN_WINDOW), "LoginWindow");
    EXPECT_STREQ(TextureSheetStem(SHEET_MAIN_WINDOWS), "mainWindows");
    EXPECT_STREQ(TextureSheetStem(SHEET_5000), "5000");
    EXPECT_STREQ(TextureSheetStem(SHEET_3), "3");
    EXPECT_STREQ(TextureSheetStem(SHEET_FX4100), "fx4100");
    EXPECT_STREQ(TextureSheetStem(SHEET_MINIMAP_MARKERS), "minimapMarkers");
    // The ids are positions in the load order, and the tests below rely on them: SHEET_5000 being
    // 7 means that sheets 0 to 6 load before it.
    EXPECT_EQ(int(SHEET_5000), 7);
    EXPECT_EQ(int(SHEET_3), 43);
    EXPECT_EQ(int(SHEET_FX4100), 49);
    EXPECT_EQ(int(SHEET_5182), 70);
    // Released are all but the 5224 sheet and the six figure sheets.
    std::set<std::string> kept;
    for (int i = 0; i < SHEET_COUNT; ++i)
        if (IsSheetKeptAtRelease(TextureSheetId(i))) kept.insert(TextureSheetStem(TextureSheetId(i)));
    EXPECT_EQ(kept, (std::set<std::string>{"5224", "1", "2", "3", "4", "5", "6"}));
}

TEST(TextureSheets, LoadingStopsAtTheFirstMissingSheet) {
    REQUIRE_DISPLAY();
    TempWorkingFolder folder;
    // The seven sheets before 5000, and some after it that must not be read.
    for (int i = 0; i < SHEET_5000; ++i) WriteSmallPng(SheetPath(i));
    // Starting one past SHEET_5000 leaves exactly one gap, so a loader that skipped the missing
    // file would fill these sheets and be noticed.
    for (int i = SHEET_5000 + 1; i < SHEET_COUNT; ++i) WriteSmallPng(SheetPath(i));
    // Textures are shared by the whole process; without this, sheets loaded by an earlier test
    // would pass for loaded ones.
    ReleaseTextureSheets();

    // A failed load does not undo itself: the sheets before the gap stay usable, as the checks
    // below show, until they are released.
    EXPECT_FALSE(LoadTextureSheets());
    for (int i = 0; i < SHEET_5000; ++i)
        EXPECT_EQ(GetSheetTexture(TextureSheetId(i)).getSize(), sf::Vector2u(4, 3)) << TextureSheetStem(TextureSheetId(i));
    for (int i = SHEET_5000; i < SHEET_COUNT; ++i) {
        // Sheets kept at release may still hold an earlier load of this process.
        if (IsSheetKeptAtRelease(TextureSheetId(i))) continue;
        EXPECT_EQ(GetSheetTexture(TextureSheetId(i)).getSize(), sf::Vector2u(0, 0)) << TextureSheetStem(TextureSheetId(i));
    }
    EXPECT_EQ(GetLoginBackgroundTexture().getSize(), sf::Vector2u(4, 3));
    ReleaseTextureSheets();
    EXPECT_EQ(GetLoginBackgroundTexture().getSize(), sf::Vector2u(0, 0));
}

TEST(TextureSheets, AllPresentLoadAndReleaseKeepsTheFigureSheets) {
    REQUIRE_DISPLAY();
    TempWorkingFolder folder;
    for (int i = 0; i < SHEET_COUNT; ++i) WriteSmallPng(SheetPath(i));
    for (int k = 0; k < kGuildEmblemCount; ++k) WriteSmallPng(GuildEmblemPath(k));

    EXPECT_TRUE(LoadTextureSheets());
    EXPECT_TRUE(LoadGuildEmblems());
    ReleaseGuildEmblems();
    ReleaseTextureSheets();
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        // A kept sheet still has its picture after the release; the others are back to an empty
        // texture.
        const sf::Vector2u expected = IsSheetKeptAtRelease(sheet) ? sf::Vector2u(4, 3) : sf::Vector2u(0, 0);
        EXPECT_EQ(GetSheetTexture(sheet).getSize(), expected) << TextureSheetStem(sheet);
    }
    // Releasing empties an emblem's texture but keeps the object, so the name still finds a
    // pointer that can be followed.
    EXPECT_EQ(GuildEmblemTexture("gypsy")->getSize(), sf::Vector2u(0, 0));
}

// Sheet i: its own colour and width, so that a picture that lands on the
// wrong sheet shows.
sf::Color SheetColour(int i) { return sf::Color(uint8_t(10 + 3 * i), uint8_t(250 - 3 * i), uint8_t(i % 2 ? 40 : 200)); }
// Widths run from 4 to 8 and repeat every five sheets. Sheet 7 is 4 + 7 % 5 = 6 wide with the
// colour (31, 229, 40).
unsigned SheetWidth(int i) { return 4 + unsigned(i % 5); }
// The nearly transparent pixel in the last row shows whether colour under low alpha survives and
// whether the rows keep their order. Unlike WriteSmallPng this makes no folder, so the caller
// creates kGraphicsFolder first.
void WriteSheetOfItsOwn(int i) {
    sf::Image image;
    image.create(SheetWidth(i), 3, SheetColour(i));
    image.setPixel(1, 2, sf::Color(1, 2, 3, 4));
    ASSERT_TRUE(image.saveToFile(SheetPath(i)));
}

TEST(TextureSheets, EverySheetGetsItsOwnPictureWhenEverItBecomesATexture) {
    REQUIRE_DISPLAY();
    TempWorkingFolder folder;
    std::filesystem::create_directories(kGraphicsFolder);
    for (int i = 0; i < SHEET_COUNT; ++i) WriteSheetOfItsOwn(i);
    // A picture of another format under a sheet's name, which the graphics
    // library reads all the same.
    {
        sf::Image image;
        image.create(SheetWidth(SHEET_HEADERS), 3, SheetColour(SHEET_HEADERS));
        image.setPixel(1, 2, sf::Color(1, 2, 3, 4));
        // SFML picks the format by the file's extension when saving but by its content when
        // loading. So the picture is saved as .tga and then renamed over the sheet's .png; its
        // pixels are the same as before, and the checks below need no exception.
        ASSERT_TRUE(image.saveToFile("headers.tga"));
        std::filesystem::rename("headers.tga", SheetPath(SHEET_HEADERS));
    }

    ASSERT_TRUE(LoadTextureSheets());
    // Some made by the frame loop's step, the rest when first asked for.
    for (int n = 0; n < 10; ++n) EXPECT_TRUE(UploadNextTextureSheet());
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        SCOPED_TRACE(TextureSheetStem(sheet));
        // Asking for a sheet that the ten steps above did not reach makes its texture here, so
        // this loop covers both ways.
        const sf::Texture& texture = GetSheetTexture(sheet);
        ASSERT_EQ(texture.getSize(), sf::Vector2u(SheetWidth(i), 3));
        const sf::Image pixels = texture.copyToImage();
        EXPECT_EQ(pixels.getPixel(0, 0), SheetColour(i));
        EXPECT_EQ(pixels.getPixel(1, 2), sf::Color(1, 2, 3, 4));
    }
    // Every sheet has been asked for by now, so the step finds no picture waiting.
    EXPECT_FALSE(UploadNextTextureSheet());
    ReleaseTextureSheets();
}

TEST(TextureSheets, TheFirstSheetThatFailsWritesTheOnlyFailureLine) {
    REQUIRE_DISPLAY();
    // The limit depends on the graphics driver, so it is asked for instead of written down; one
    // pixel more fails on any machine.
    const unsigned tooWide = sf::Texture::getMaximumSize() + 1;
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, which is why the width is
        // passed as an argument.
        void (*spoil)(const std::string& path, unsigned tooWide);
        const char* line;  // the start of the graphics library's line
    };
    const Case cases[] = {
        {"missing", [](const std::string& path, unsigned) { std::filesystem::remove(path); },
         "Failed to load image \"assets/Graphics/5000.png\""},
        {"not a picture",
         [](const std::string& path, unsigned) {
             // A correct PNG signature followed by junk: the file is recognised as a PNG and fails
             // only while it is being decoded.
             WriteWholeFile(path, std::string("\x89PNG\r\n\x1a\n") + std::string(200, 'x'));
         },
         "Failed to load image \"assets/Graphics/5000.png\""},
        {"too wide for a texture",
         [](const std::string& path, unsigned width) {
             sf::Image image;
             image.create(width, 1, sf::Color::Red);
             ASSERT_TRUE(image.saveToFile(path));
         },
         "Failed to create texture, its internal size is too high"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkingFolder folder;
        for (int i = 0; i < SHEET_COUNT; ++i) WriteSmallPng(SheetPath(i));
        // The case before this one left its first sheets loaded; they are emptied so that each
        // case sees only its own load.
        ReleaseTextureSheets();
        c.spoil(SheetPath(SHEET_5000), tooWide);
        // A later sheet that fails too is never tried.
        std::filesystem::remove(SheetPath(SHEET_FX4100));

        // Only the load is captured. The line for the sheet that is too wide must therefore be
        // written during the load, not later when textures are made.
        testing::internal::CaptureStderr();
        const bool loaded = LoadTextureSheets();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(loaded);
        // rfind from position 0 tests whether the output starts with the line; what the library
        // adds after it is left open.
        EXPECT_EQ(errors.rfind(c.line, 0), 0u) << errors;
        // One line break means one failure line: the removed SHEET_FX4100 comes later in the order
        // and has added none.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        // Every sheet before it becomes a texture, none after it.
        int made = 0;
        while (UploadNextTextureSheet()) ++made;
        // An upper bound, as the test leaves open how many of the seven sheets before the failed
        // one still wait for this step.
        EXPECT_LE(made, int(SHEET_5000));
        EXPECT_EQ(GetSheetTexture(SHEET_MOONS).getSize(), sf::Vector2u(4, 3));
        EXPECT_EQ(GetSheetTexture(SHEET_5000).getSize(), sf::Vector2u(0, 0));
        EXPECT_EQ(GetSheetTexture(SHEET_5300).getSize(), sf::Vector2u(0, 0));
    }
    ReleaseTextureSheets();
}

TEST(TextureSheets, PixelReadersGetTheSheetsOwnPixels) {
    REQUIRE_DISPLAY();
    TempWorkingFolder folder;
    std::filesystem::create_directories(kGraphicsFolder);
    for (int i = 0; i < SHEET_COUNT; ++i) WriteSheetOfItsOwn(i);
    ASSERT_TRUE(LoadTextureSheets());

    // mainWindows keeps its decoded pixels; icons is read back from its texture.
    ASSERT_TRUE(IsSheetReadByPixels(SHEET_MAIN_WINDOWS));
    ASSERT_FALSE(IsSheetReadByPixels(SHEET_ICONS));
    // The first round reads before any upload step has run, the second after all of them, so the
    // pixels must not depend on when the textures are made.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "before the textures are made" : "after");
        for (TextureSheetId sheet : {SHEET_MAIN_WINDOWS, SHEET_ICONS}) {
            const sf::Image& pixels = GetSheetPixels(sheet);
            ASSERT_EQ(pixels.getSize(), sf::Vector2u(SheetWidth(sheet), 3)) << TextureSheetStem(sheet);
            EXPECT_EQ(pixels.getPixel(0, 0), SheetColour(sheet));
            EXPECT_EQ(pixels.getPixel(1, 2), sf::Color(1, 2, 3, 4));
        }
        // Runs until no picture is waiting. In the second round there is nothing left and it ends
        // at once.
        while (UploadNextTextureSheet()) {
        }
    }
    ReleaseTextureSheets();
    // After a release both ways of reading give an empty image, so decoded pixels do not outlive
    // their sheet.
    EXPECT_EQ(GetSheetPixels(SHEET_MAIN_WINDOWS).getSize(), sf::Vector2u(0, 0));
    EXPECT_EQ(GetSheetPixels(SHEET_ICONS).getSize(), sf::Vector2u(0, 0));
}

TEST(GuildEmblems, LoadingStopsAtTheFirstMissingEmblem) {
    REQUIRE_DISPLAY();
    TempWorkingFolder folder;
    // Starts at 1, so the very first emblem is missing and none of the others may be loaded.
    for (int k = 1; k < kGuildEmblemCount; ++k) WriteSmallPng(GuildEmblemPath(k));
    ReleaseGuildEmblems();

    EXPECT_FALSE(LoadGuildEmblems());
    for (int k = 0; k < kGuildEmblemCount; ++k) {
        const sf::Texture* emblem = GuildEmblemTexture(GuildEmblemName(k));
        // An empty emblem is still found by name. A null pointer means that no guild has the name,
        // not that its picture failed to load.
        ASSERT_NE(emblem, nullptr);
        EXPECT_EQ(emblem->getSize().x, 0u) << k;
    }
    // The guild still has its (empty) emblem; the window draws nothing for width 0.
    const sf::Texture* serpent = GuildEmblemTexture("SERPENT'S Pledge");
    ASSERT_NE(serpent, nullptr);
    EXPECT_EQ(serpent->getSize().x, 0u);
}

TEST(GuildEmblems, NamesMatchIgnoringLetterCaseOnly) {
    REQUIRE_DISPLAY();  // every texture object holds a graphics context
    struct Case {
        const char* name;
        int emblem;  // -1: none
    };
    // The whole name has to match: "The Black Hand" and "black hand" are two emblems, 37 and 38. A
    // blank before, after or doubled inside a name finds nothing, and neither does a known name
    // with one more letter.
    const Case cases[] = {
        {"The Black Hand", 37}, {"black hand", 38}, {"USC", 39},        {"Drevin Vanguard", 2},
        {"serpent's pledge", 0}, {"F.I.V.E.", 48},  {"the black hand ", -1}, {" usc", -1},
        {"", -1},               {"thieves", -1},    {"black  hand", -1}, {"DREVIN VANGUARD\xC3\x89", -1},
    };
    for (const Case& c : cases) {
        // Pointers are compared, so a name must lead to the very texture of its emblem, not to one
        // that looks the same.
        const sf::Texture* expected = c.emblem < 0 ? nullptr : GuildEmblemTexture(GuildEmblemName(c.emblem));
        EXPECT_EQ(GuildEmblemTexture(c.name), expected) << "'" << c.name << "'";
    }
    // Every emblem is its own texture.
    for (int k = 1; k < kGuildEmblemCount; ++k)
        EXPECT_NE(GuildEmblemTexture(GuildEmblemName(k)), GuildEmblemTexture(GuildEmblemName(k - 1)));
    EXPECT_EQ(GuildEmblemPath(48), "assets/Emblems/Emblem48.png");
}

}  // namespace
