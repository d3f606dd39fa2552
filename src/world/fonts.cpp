/*
 * Holds the loaded faces in one array and joins each text role to its stored choice. LoadFonts
 * fills the array through the path table. The role getters read the choice and the size step again
 * at each call, so a changed setting shows at the next call without a reload. A font keeps its
 * address when it is loaded again, so whoever keeps glyph data compares FontsGeneration to notice
 * the change.
 */
#include "world/fonts.h"

#include <SFML/Graphics/Font.hpp>
#include <array>

#include "platform/kept_for_life.h"
#include "world/font_settings.h"

namespace {

// Counts the loads: the faces, and the glyphs made from them, change with each.
uint64_t g_fontsGeneration = 0;

struct FontFile {
    const char* path;
    const char* displayName;
};

// Indexed by font number - 1.
constexpr FontFile kFontFiles[kFontCount] = {
    {"assets/Fonts/DejaVuSans.ttf", "DejaVu Sans"},
    {"assets/Fonts/LatoRegular.ttf", "Lato Regular"},
    {"assets/Fonts/Raleway.ttf", "Raleway"},
    {"assets/Fonts/RalewayBold.ttf", "Raleway Bold"},
    {"assets/Fonts/AppleChancery.ttf", "Apple Chancery"},
    {"assets/Fonts/Geneva.ttf", "Geneva"},
    {"assets/Fonts/NotoSansJP.otf", "Noto Sans JP"},
    {"assets/Fonts/YujiBoku.ttf", "Yuji Boku"},
    {"assets/Fonts/YujiSyuku.ttf", "Yuji Syuku"},
};

// The screen font and the menu font first: the login screen needs them.
constexpr int kLoadOrder[kFontCount] = {4, 1, 3, 2, 5, 6, 7, 8, 9};

// The reference is bound at the first call, and later calls return the same array.
std::array<sf::Font, kFontCount>& Fonts() {
    static auto& fonts = KeptForLife<std::array<sf::Font, kFontCount>>();
    return fonts;
}

}  // namespace

// The range is tested before 1 is taken off: font 1 reads entry 0, while 0 and 10 give an empty
// string, not null.
const char* FontFilePath(int fontId) {
    return fontId >= 1 && fontId <= kFontCount ? kFontFiles[fontId - 1].path : "";
}

const char* FontDisplayName(int fontId) {
    return fontId >= 1 && fontId <= kFontCount ? kFontFiles[fontId - 1].displayName : "";
}

uint64_t FontsGeneration() { return g_fontsGeneration; }

bool LoadFonts() {
    // Counted before any file is opened, so a load that fails part way also changes the count;
    // some faces may have been replaced by then.
    ++g_fontsGeneration;
    for (int fontId : kLoadOrder)
        if (!Fonts()[static_cast<size_t>(fontId - 1)].loadFromFile(FontFilePath(fontId))) return false;
    return true;
}

const sf::Font& FontByIndex(int fontId) {
    // Numbers such as -3, 0 and 10 all land on slot 0, which keeps the index inside the array.
    return Fonts()[static_cast<size_t>(fontId >= 1 && fontId <= kFontCount ? fontId - 1 : 0)];
}

const sf::Font& GetScreenFont() { return FontByIndex(GetScreenFontChoice()); }
const sf::Font& GetMenuFont() { return FontByIndex(GetMenuFontChoice()); }
const sf::Font& GetWindowFont() { return FontByIndex(GetWindowFontChoice()); }
const sf::Font& GetMessageFont() { return FontByIndex(GetMessageFontChoice()); }
const sf::Font& GetNameFont() { return FontByIndex(GetNameFontChoice()); }
const sf::Font& GetBubbleFont() { return FontByIndex(GetBubbleFontChoice()); }

// With the stored step in 0 to 2 this gives 8 to 10.
unsigned GetWindowFontSize() { return 8u + GetWindowFontSizeStep(); }
unsigned GetMessageFontSize() { return 13u + GetMessageFontSizeStep(); }
unsigned GetNameFontSize() { return 7u + GetNameFontSizeStep(); }
unsigned GetBubbleFontSize() { return 12u + GetBubbleFontSizeStep(); }
