#include "world/texture_sheets.h"
#include <SFML/Graphics/Texture.hpp>
namespace {
sf::Texture& LoginBackground() {
    static sf::Texture* texture = new sf::Texture();  // never destroyed
    return *texture;
}
}  // namespace
void LoadTextureSheets() { LoginBackground().loadFromFile("assets/Graphics/LoginWindow.png"); }
void ReleaseTextureSheets() { LoginBackground() = sf::Texture(); }
const sf::Texture& GetLoginBackgroundTexture() { return LoginBackground(); }
