/*
 * Paints and saves the two pictures, creating their folder first because saving an image does not
 * create directories.
 */
#include "support/fixture_assets.h"

#include <SFML/Graphics/Image.hpp>

void WriteLoginBackground(const std::filesystem::path& assetRoot) {
    std::filesystem::create_directories(assetRoot / "assets/Graphics");
    sf::Image image;
    image.create(512, 512, sf::Color::Red);
    // The image starts red, so only three quadrants are painted: (255, 255) stays red, (256, 255)
    // turns green.
    for (unsigned y = 0; y < 512; ++y)
        for (unsigned x = 0; x < 512; ++x) {
            if (x >= 256 && y < 256) image.setPixel(x, y, sf::Color::Green);
            if (x < 256 && y >= 256) image.setPixel(x, y, sf::Color::Blue);
            if (x >= 256 && y >= 256) image.setPixel(x, y, sf::Color::White);
        }
    image.saveToFile((assetRoot / "assets/Graphics/LoginWindow.png").string());
    sf::Image icon;
    icon.create(32, 32, sf::Color::Yellow);
    icon.saveToFile((assetRoot / "assets/Graphics/icon.png").string());
}
