#include "support/pixel_region.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Window.hpp>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
bool Within(int value, int expected, int tolerance) { return std::abs(value - expected) <= tolerance; }

std::string Rgba(sf::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// The box around the pixels of the region, clipped to an image of the size,
// that match.
template <typename Matches>
PixelBox BoxWhere(const AreaRect& region, sf::Vector2u size, Matches matches) {
    PixelBox box;
    const int left = std::max(0, int(region.left)), top = std::max(0, int(region.top));
    const int right = std::min(int(size.x), int(region.left + region.width));
    const int bottom = std::min(int(size.y), int(region.top + region.height));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (matches(unsigned(x), unsigned(y))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}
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
                       << "pixel " << x << "," << y << " is " << Rgba(c) << ", not " << Rgba(expected);
            }
        }
    return ::testing::AssertionSuccess();
}

PixelBox FindPixels(const sf::Image& image, const AreaRect& region, PixelTest test) {
    return BoxWhere(region, image.getSize(), [&](unsigned x, unsigned y) { return test(image.getPixel(x, y)); });
}

::testing::AssertionResult SameOutside(const sf::Image& image, const sf::Image& reference, const AreaRect& region) {
    const sf::Vector2u size = image.getSize();
    if (size != reference.getSize())
        return ::testing::AssertionFailure() << "the images are " << size.x << "x" << size.y << " and "
                                             << reference.getSize().x << "x" << reference.getSize().y;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            if (ContainsHalfOpen(region, float(x), float(y))) continue;
            const sf::Color c = image.getPixel(x, y), expected = reference.getPixel(x, y);
            if (c == expected) continue;
            return ::testing::AssertionFailure() << "pixel " << x << "," << y << " outside " << region.left << ","
                                                 << region.top << " " << region.width << "x" << region.height
                                                 << " is " << Rgba(c) << ", not " << Rgba(expected);
        }
    return ::testing::AssertionSuccess();
}

PixelBox FindChanges(const sf::Image& image, const sf::Image& reference, const AreaRect& region) {
    const sf::Vector2u size(std::min(image.getSize().x, reference.getSize().x),
                            std::min(image.getSize().y, reference.getSize().y));
    return BoxWhere(region, size,
                    [&](unsigned x, unsigned y) { return image.getPixel(x, y) != reference.getPixel(x, y); });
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
