#pragma once
// The image sheets of assets/Graphics/, loaded in a fixed order at start-up.
namespace sf { class Texture; }
void LoadTextureSheets();
void ReleaseTextureSheets();
// "assets/Graphics/LoginWindow.png"; an empty 0 x 0 texture when it did not load.
const sf::Texture& GetLoginBackgroundTexture();
