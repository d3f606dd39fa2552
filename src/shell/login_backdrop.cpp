#include "shell/login_backdrop.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include "platform/sprite_draw.h"
#include "shell/letterbox.h"
#include "world/texture_sheets.h"

namespace {
sf::View& BackdropView() {
    static sf::View* view = new sf::View();  // never destroyed
    return *view;
}

float g_backgroundWidth = 0;
float g_backgroundHeight = 0;
}  // namespace

void EnterLoginBackdrop(sf::RenderWindow& window) {
    const sf::Vector2u size = GetLoginBackgroundTexture().getSize();
    g_backgroundWidth = static_cast<float>(size.x);
    g_backgroundHeight = static_cast<float>(size.y);
    BackdropView().setSize(g_backgroundWidth, g_backgroundHeight);
    BackdropView().setCenter(g_backgroundWidth / 2, g_backgroundHeight / 2);
    const sf::Vector2u windowSize = window.getSize();
    LetterboxLoginBackdrop(windowSize.x, windowSize.y);
}

void LetterboxLoginBackdrop(unsigned windowWidth, unsigned windowHeight) {
    AreaRect viewport;
    if (LetterboxViewport(static_cast<float>(windowWidth), static_cast<float>(windowHeight), g_backgroundWidth,
                          g_backgroundHeight, viewport))
        BackdropView().setViewport(sf::FloatRect(viewport.left, viewport.top, viewport.width, viewport.height));
}

void DrawLoginBackdrop(sf::RenderWindow& window) {
    window.clear(sf::Color(0, 0, 0, 255));
    window.setView(BackdropView());
    DrawWholeTexture(window, GetLoginBackgroundTexture(), SpriteDraw{});
}
