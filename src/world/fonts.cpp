#include "world/fonts.h"
#include <SFML/Graphics/Font.hpp>
void LoadFonts() {}
const sf::Font& GetScreenFont() {
    static sf::Font* font = new sf::Font();  // never destroyed
    return *font;
}
