#pragma once
#include <cstdint>
namespace sf { class Font; }
void LoadFonts();
// The font of the login-window text role; the login and character-creation
// screens draw all their text with it.
const sf::Font& GetScreenFont();
