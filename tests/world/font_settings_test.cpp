/*
 * Checks which font and character size each text role ends up with, and how the fonts are loaded.
 * Tables of function pointers let one loop put every role's setter through all 256 byte values,
 * then compare the stored choice with the font or size it leads to. The settings outlive a single
 * test, so the tests that change them restore the defaults at the end. Loading is tried separately
 * in a temporary folder that holds just two of the font files.
 */
#include "support/temp_folder.h"
#include "world/font_settings.h"
#include "world/fonts.h"

#include <SFML/Graphics/Font.hpp>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// One text role as a row of accessors. The font accessor returns a reference, so a test can
// compare addresses and tell the very same font object from an equal copy.
struct FontRole {
    const char* name;
    void (*set)(uint8_t);
    uint8_t (*get)();
    const sf::Font& (*font)();
    // Serves both as the starting value and as what the setter stores for a choice outside 1 to 9.
    uint8_t defaultChoice;
};

const FontRole kRoles[] = {
    {"screen", SetScreenFont, GetScreenFontChoice, GetScreenFont, 4},
    {"menu", SetMenuFont, GetMenuFontChoice, GetMenuFont, 1},
    {"window", SetWindowFont, GetWindowFontChoice, GetWindowFont, 3},
    {"message", SetMessageFont, GetMessageFontChoice, GetMessageFont, 5},
    {"name", SetNameFont, GetNameFontChoice, GetNameFont, 6},
    {"bubble", SetBubbleFont, GetBubbleFontChoice, GetBubbleFont, 5},
};

struct SizeRole {
    const char* name;
    void (*set)(uint8_t);
    uint8_t (*get)();
    unsigned (*size)();
    // The highest step the setter accepts; anything above it is stored as 2, not clamped to this
    // value.
    uint8_t maxStep;
    unsigned base;  // character size at step 0
};

// The size is base plus step, so at the default step 2 window text is 8 + 2 = 10 and message text
// 13 + 2 = 15.
const SizeRole kSizes[] = {
    {"window", SetWindowFontSizeStep, GetWindowFontSizeStep, GetWindowFontSize, 2, 8},
    {"message", SetMessageFontSizeStep, GetMessageFontSizeStep, GetMessageFontSize, 4, 13},
    {"name", SetNameFontSizeStep, GetNameFontSizeStep, GetNameFontSize, 4, 7},
    {"bubble", SetBubbleFontSizeStep, GetBubbleFontSizeStep, GetBubbleFontSize, 4, 12},
};

// The font settings are process state: every test starts from the defaults.
void RestoreDefaults() {
    for (const FontRole& r : kRoles) r.set(r.defaultChoice);
    // Step 2 is the default of every size role, so one literal serves them all, while the fonts
    // need a default per role.
    for (const SizeRole& s : kSizes) s.set(2);
}

TEST(FontSettings, StartAtTheirDefaults) {
    // Runs before any setter in this process when ctest runs it alone.
    for (const FontRole& r : kRoles) EXPECT_EQ(r.get(), r.defaultChoice) << r.name;
    for (const SizeRole& s : kSizes) EXPECT_EQ(s.get(), 2) << s.name;
    // Window text 10, message lines 15, name labels 9, speech bubbles 14.
    EXPECT_EQ(GetWindowFontSize(), 10u);
    EXPECT_EQ(GetMessageFontSize(), 15u);
    EXPECT_EQ(GetNameFontSize(), 9u);
    EXPECT_EQ(GetBubbleFontSize(), 14u);
}

TEST(FontSettings, FontChoicesOutsideOneToNineStoreTheRoleDefault) {
    for (const FontRole& r : kRoles) {
        SCOPED_TRACE(r.name);
        // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would
        // never end.
        for (int v = 0; v <= 255; ++v) {
            r.set(uint8_t(v));
            // For the name role 9 is kept, while 0 and 10 both give 6.
            const uint8_t expected = v >= 1 && v <= 9 ? uint8_t(v) : r.defaultChoice;
            ASSERT_EQ(r.get(), expected) << "value " << v;
            EXPECT_EQ(&r.font(), &FontByIndex(expected));
        }
    }
    RestoreDefaults();
}

TEST(FontSettings, SizeStepsOutsideTheirRangeStoreTwo) {
    for (const SizeRole& s : kSizes) {
        SCOPED_TRACE(s.name);
        for (int v = 0; v <= 255; ++v) {
            s.set(uint8_t(v));
            const uint8_t expected = v <= s.maxStep ? uint8_t(v) : 2;
            ASSERT_EQ(s.get(), expected) << "value " << v;
            // For message text, step 4 gives 17, but 5 is stored as 2 and gives 15.
            EXPECT_EQ(s.size(), s.base + expected);
        }
    }
    // The window step takes 0 to 2 only: 3 and 4 become 2, not 4.
    SetWindowFontSizeStep(3);
    EXPECT_EQ(GetWindowFontSizeStep(), 2);
    SetWindowFontSizeStep(4);
    EXPECT_EQ(GetWindowFontSize(), 10u);
    SetNameFontSizeStep(5);
    EXPECT_EQ(GetNameFontSizeStep(), 2);
    RestoreDefaults();
}

TEST(FontSettings, FontByIndexFallsBackToFontOne) {
    for (int id : {0, -1, 10, 200, 1 << 20}) EXPECT_EQ(&FontByIndex(id), &FontByIndex(1)) << id;
    // Starting b at a + 1 visits each pair of fonts once and never compares a font with itself.
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b) EXPECT_NE(&FontByIndex(a), &FontByIndex(b));
}

TEST(FontSettings, FontFilesAndNames) {
    EXPECT_STREQ(FontFilePath(4), "assets/Fonts/RalewayBold.ttf");
    EXPECT_STREQ(FontFilePath(7), "assets/Fonts/NotoSansJP.otf");
    EXPECT_STREQ(FontDisplayName(1), "DejaVu Sans");
    EXPECT_STREQ(FontDisplayName(9), "Yuji Syuku");
    // An unknown id must give an empty string and not a null pointer, which EXPECT_STREQ would
    // tell apart.
    EXPECT_STREQ(FontFilePath(0), "");
    EXPECT_STREQ(FontDisplayName(10), "");
}

// A font without a face (never opened, or its last open failed) has no line spacing.
bool IsOpen(const sf::Font& font) { return font.getLineSpacing(20) > 0.f; }

TEST(Fonts, LoadingStopsAtTheFirstFileThatCannotBeOpened) {
    // Load order 4, 1, 3, ...: with Raleway missing, fonts 4 and 1 open and 3 stays empty.
    TempWorkingFolder folder;
    const std::filesystem::path source = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::exists(source)) << "fonts-dejavu-core is not installed";
    std::filesystem::create_directories("assets/Fonts");
    // The same DejaVu file is copied under the names of fonts 4 and 1, since the test needs files
    // that open, not the real faces.
    std::filesystem::copy_file(source, FontFilePath(4));
    std::filesystem::copy_file(source, FontFilePath(1));

    EXPECT_FALSE(LoadFonts());
    EXPECT_TRUE(IsOpen(FontByIndex(4)));
    EXPECT_TRUE(IsOpen(FontByIndex(1)));
    // Font 3 is still empty here because no earlier test in this process loads fonts.
    EXPECT_FALSE(IsOpen(FontByIndex(3)));
    // The screen role defaults to font 4, so its text stays usable even though LoadFonts returned
    // false.
    EXPECT_TRUE(IsOpen(GetScreenFont()));
}

}  // namespace
