/*
 * Fits the login background into the window and turns window pixels into background units.
 * Preparing binds the sprite, sizes the view to the texture and then letterboxes it, which needs
 * that size. Drawing and mapping both use the resulting viewport.
 */
#include "shell/login_backdrop.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include "platform/rect.h"
#include "shell/letterbox.h"
#include "world/texture_sheets.h"

namespace {
// Never destroyed: the process ends without running global destructors of
// graphics objects.
sf::View& View() {
    static sf::View* view = new sf::View();
    return *view;
}
sf::Sprite& Background() {
    static sf::Sprite* sprite = new sf::Sprite();
    return *sprite;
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
    // A new sprite takes the texture's full rectangle. It holds only a pointer, so the texture
    // must outlive it.
    Background() = sf::Sprite(texture);
    SetLoginViewSize(static_cast<float>(size.x), static_cast<float>(size.y));
    LetterboxView(windowWidth, windowHeight);
}

void SetLoginViewSize(float width, float height) {
    g_backgroundWidth = width;
    g_backgroundHeight = height;
    View().setSize(width, height);
    // Puts view unit (0, 0) at the top left: a 512 x 512 background has its centre at (256, 256).
    View().setCenter(width / 2, height / 2);
}

void LetterboxView(unsigned width, unsigned height) {
    AreaRect viewport;
    // On failure both the stored viewport and the view keep their last values.
    if (!LetterboxViewport(static_cast<float>(width), static_cast<float>(height), g_backgroundWidth,
                           g_backgroundHeight, viewport))
        return;
    g_viewport = viewport;
    View().setViewport(sf::FloatRect(viewport.left, viewport.top, viewport.width, viewport.height));
}

void DrawLoginBackdrop(sf::RenderTarget& target) {
    target.clear(sf::Color(0, 0, 0, 255));
    target.setView(View());
    const sf::Texture* texture = Background().getTexture();
    // The pointer is null while the sprite has no texture; then, or with an empty texture, only
    // the cleared black remains.
    if (texture != nullptr && texture->getSize().x > 0 && texture->getSize().y > 0) target.draw(Background());
}

float LoginViewWidth() { return g_backgroundWidth; }
float LoginViewHeight() { return g_backgroundHeight; }
AreaRect LoginViewport() { return g_viewport; }

void MapWindowToLoginView(int x, int y, unsigned windowWidth, unsigned windowHeight, float& viewX, float& viewY) {
    // The viewport in whole pixels, rounded as the window library rounds it
    // when it draws, so that a click lands where the picture is.
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    // Adding 0.5 before the cast rounds to the nearest pixel. A viewport with left 0.125 and width
    // 0.75 in an 800 pixel window gives left 100 and width 600.
    const int left = static_cast<int>(0.5f + w * g_viewport.left);
    const int top = static_cast<int>(0.5f + h * g_viewport.top);
    const int width = static_cast<int>(0.5f + w * g_viewport.width);
    const int height = static_cast<int>(0.5f + h * g_viewport.height);
    // With those numbers and a background 512 wide, x 400 gives 300 * 512 / 600 = 256, the middle,
    // and x 50, in the bar, gives a negative result. A viewport that rounds to no pixels yields 0
    // instead of dividing by zero.
    viewX = width > 0 ? static_cast<float>(x - left) * g_backgroundWidth / static_cast<float>(width) : 0;
    viewY = height > 0 ? static_cast<float>(y - top) * g_backgroundHeight / static_cast<float>(height) : 0;
}
