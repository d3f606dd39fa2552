#include "support/pixel_region.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Window.hpp>
#include <algorithm>
#include <cstdlib>

namespace {
bool Within(int value, int expected, int tolerance) { return std::abs(value - expected) <= tolerance; }
}  // namespace

bool Near(sf::Color c, int r, int g, int b, int tolerance) {
    return Within(c.r, r, tolerance) && Within(c.g, g, tolerance) && Within(c.b, b, tolerance);
}

::testing::AssertionResult RegionIs(const sf::Image& image, const AreaRect& region, sf::Color expected,
                                    int tolerance) {
    const int left = int(region.left), top = int(region.top);
    const int right = left + int(region.width), bottom = top + int(region.height);
    const sf::Vector2u size = image.getSize();
    if (left < 0 || top < 0 || right > int(size.x) || bottom > int(size.y) || right <= left || bottom <= top) {
        return ::testing::AssertionFailure() << "region " << left << "," << top << " " << region.width << "x"
                                             << region.height << " is not inside the " << size.x << "x" << size.y
                                             << " image";
    }
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const sf::Color c = image.getPixel(unsigned(x), unsigned(y));
            if (!Near(c, expected, tolerance) || !Within(c.a, expected.a, tolerance)) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b)
                       << ", " << int(c.a) << "), not (" << int(expected.r) << ", " << int(expected.g) << ", "
                       << int(expected.b) << ", " << int(expected.a) << ")";
            }
        }
    return ::testing::AssertionSuccess();
}

PixelBox FindPixels(const sf::Image& image, const AreaRect& region, PixelTest test) {
    PixelBox box;
    const sf::Vector2u size = image.getSize();
    const int left = std::max(0, int(region.left)), top = std::max(0, int(region.top));
    const int right = std::min(int(size.x), int(region.left + region.width));
    const int bottom = std::min(int(size.y), int(region.top + region.height));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (test(image.getPixel(unsigned(x), unsigned(y)))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

sf::Image ReadPixels(sf::RenderTexture& target) {
    target.display();
    return target.getTexture().copyToImage();
}

sf::Image ReadWindowPixels(const sf::Window& window) {
    sf::Texture framebuffer;
    if (!framebuffer.create(window.getSize().x, window.getSize().y)) return {};
    framebuffer.update(window);
    return framebuffer.copyToImage();
}

bool ListRowTextDrawn(const sf::Image& image, float textX, float rowTop) {
    constexpr float kTextWidth = 120, kRowHeight = 13;
    if (image.getSize().x < textX + kTextWidth || image.getSize().y < rowTop + kRowHeight) return false;
    return !FindPixels(image, AreaRect{textX, rowTop, kTextWidth, kRowHeight},
                       [](sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; })
                .Empty();
}
