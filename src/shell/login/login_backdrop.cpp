/*
 * Keeps the login view, the background's size and the viewport as shared state for drawing and for
 * mapping clicks. Entering sizes the view from the texture and then letterboxes it; a later resize
 * needs only the letterboxing again.
 */
#include "shell/login/login_backdrop.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include "platform/kept_for_life.h"
#include "platform/rect.h"
#include "platform/sprite_draw.h"
#include "shell/base/letterbox.h"
#include "shell/login/login_layout.h"
#include "world/texture_sheets.h"

namespace {
sf::View& View() {
    static sf::View& view = KeptForLife<sf::View>();
    return view;
}

float g_backgroundWidth = 0;
float g_backgroundHeight = 0;
AreaRect g_viewport{0, 0, 1, 1};
}  // namespace

void EnterLoginBackdrop(sf::RenderWindow& window) {
    const sf::Vector2u windowSize = window.getSize();
    PrepareLoginBackdrop(windowSize.x, windowSize.y);
}

void PrepareLoginBackdrop(unsigned windowWidth, unsigned windowHeight) {
    const sf::Texture& texture = GetLoginBackgroundTexture();
    const sf::Vector2u size = texture.getSize();
    // A zero size would leave the view without an area and the letterboxing without proportions.
    if (size.x == 0 || size.y == 0)
        SetLoginViewSize(kLoginLayoutSize, kLoginLayoutSize);
    else
        SetLoginViewSize(static_cast<float>(size.x), static_cast<float>(size.y));
    // Must follow SetLoginViewSize, whose width and height give the proportions to keep.
    LetterboxView(windowWidth, windowHeight);
}

void SetLoginViewSize(float width, float height) {
    g_backgroundWidth = width;
    g_backgroundHeight = height;
    View().setSize(width, height);
    // With the centre at half the size, view unit (0, 0) is the background's top left corner, from
    // which the layout's areas are counted.
    View().setCenter(width / 2, height / 2);
}

void LetterboxView(unsigned width, unsigned height) {
    AreaRect viewport;
    // On failure the last viewport stays in both g_viewport and the view.
    if (!LetterboxViewport(static_cast<float>(width), static_cast<float>(height), g_backgroundWidth,
                           g_backgroundHeight, viewport))
        return;
    g_viewport = viewport;
    View().setViewport(sf::FloatRect(viewport.left, viewport.top, viewport.width, viewport.height));
}

void DrawLoginBackdrop(sf::RenderTarget& target) {
    target.clear(sf::Color(0, 0, 0, 255));
    target.setView(View());
    DrawWholeTexture(target, GetLoginBackgroundTexture(), SpriteDraw{});
}

float LoginViewWidth() { return g_backgroundWidth; }
float LoginViewHeight() { return g_backgroundHeight; }
AreaRect LoginViewport() { return g_viewport; }

ViewPoint MapWindowToLoginView(int x, int y, unsigned windowWidth, unsigned windowHeight) {
    // With a 512 x 512 background in an 800 x 600 window the picture spans pixels 100 to 700
    // across, so x 400 maps to 256.
    return MapPixelThroughViewport(x, y, ViewportInPixels(g_viewport, windowWidth, windowHeight),
                                   AreaRect{0, 0, g_backgroundWidth, g_backgroundHeight});
}
