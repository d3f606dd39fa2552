#pragma once
// The nine fonts of "assets/Fonts/" and the font and character size of each
// text role. The player's choices live in font_settings.h.
#include <cstdint>

#include "data/font_defaults.h"

namespace sf { class Font; }

// Font number 1 to 9: its file under the asset folder and the name the menu
// bar and the settings file show; "" outside 1 to 9.
const char* FontFilePath(int fontId);
const char* FontDisplayName(int fontId);

// Opens the fonts in the order 4, 1, 3, 2, 5, 6, 7, 8, 9; at the first file
// that cannot be opened returns false, leaving it and the later ones empty
// (an empty font draws nothing).
bool LoadFonts();
// A count that changes with every LoadFonts, for what is kept of the fonts'
// glyphs (laid-out texts, copies of glyphs).
uint64_t FontsGeneration();

// Font 1 to 9; any other number gives font 1.
const sf::Font& FontByIndex(int fontId);

// The font of each text role: the player's stored choice, which the setters of
// font_settings.h keep in 1 to 9 (defaults: screen 4, menu 1, window 3,
// message 5, name 6, bubble 5).
// The screen font draws the login and character-creation screens and the quit
// dialog.
const sf::Font& GetScreenFont();
const sf::Font& GetMenuFont();
const sf::Font& GetWindowFont();
const sf::Font& GetMessageFont();
const sf::Font& GetNameFont();
const sf::Font& GetBubbleFont();

// Character sizes in pixels: window 8 + step, message 13 + step, name 7 +
// step, bubble 12 + step (the setters keep the window step in 0 to 2).
unsigned GetWindowFontSize();
unsigned GetMessageFontSize();
unsigned GetNameFontSize();
unsigned GetBubbleFontSize();
