/*
 * Answers questions about drawn images by scanning their pixels one by one. Searches for a colour
 * and for changes share one bounding-box scan, and the list row checks are built on that search.
 * The assertion helpers stop at the first wrong pixel and name it, while the plain checks return
 * only true or false. Two readers turn a render target or a window into an image for these checks.
 */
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
    // The box starts inside out, so the first match sets all four edges. With no match right stays
    // -1, which is what Empty tests.
    PixelBox box;
    const int left = std::max(0, int(region.left)), top = std::max(0, int(region.top));
    // The limits are exclusive and clipped: a region from -5 with width 20 in an image 10 wide
    // covers columns 0 to 9.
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

constexpr float kListTextWidth = 120, kListRowHeight = 13;

// Ink and body leave a gap between them, so a middle grey such as 150, as on the soft edge of a
// letter, counts as neither.
bool IsListInk(sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; }
bool IsListBody(sf::Color c) { return c.r > 200 && c.g > 200 && c.b > 180; }

// Whether the row's text area lies inside the image, and whether it holds
// the list's body and ink.
struct ListRowLook {
    bool inside = false;
    bool body = false;
    bool ink = false;
};

ListRowLook LookAtListRow(const sf::Image& image, float textX, float rowTop) {
    ListRowLook look;
    look.inside = image.getSize().x >= textX + kListTextWidth && image.getSize().y >= rowTop + kListRowHeight;
    // With body and ink still false, a row outside the image is reported neither as drawn nor as
    // blank.
    if (!look.inside) return look;
    const AreaRect area{textX, rowTop, kListTextWidth, kListRowHeight};
    look.body = !FindPixels(image, area, IsListBody).Empty();
    look.ink = !FindPixels(image, area, IsListInk).Empty();
    return look;
}
}  // namespace

bool Near(sf::Color c, int r, int g, int b, int tolerance) {
    return Within(c.r, r, tolerance) && Within(c.g, g, tolerance) && Within(c.b, b, tolerance);
}

::testing::AssertionResult RegionIs(const sf::Image& image, const AreaRect& region, sf::Color expected,
                                    int tolerance) {
    // Place and size are cut to whole numbers separately: left 2.5 with width 1.5 checks column 2
    // alone, whereas BoxWhere, which cuts the sum 4.0, takes columns 2 and 3.
    const int left = int(region.left), top = int(region.top);
    const int right = left + int(region.width), bottom = top + int(region.height);
    const sf::Vector2u size = image.getSize();
    // An empty region fails as well; otherwise the loops would look at no pixel and report
    // success.
    if (left < 0 || top < 0 || right > int(size.x) || bottom > int(size.y) || right <= left || bottom <= top) {
        return ::testing::AssertionFailure() << "region " << left << "," << top << " " << region.width << "x"
                                             << region.height << " is not inside the " << size.x << "x" << size.y
                                             << " image";
    }
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const sf::Color c = image.getPixel(unsigned(x), unsigned(y));
            // Near leaves alpha out, so it is compared here with the same tolerance.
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
    // Settled before the loops, because they read both images at the same coordinates and getPixel
    // does not check its bounds.
    if (size != reference.getSize())
        return ::testing::AssertionFailure() << "the images are " << size.x << "x" << size.y << " and "
                                             << reference.getSize().x << "x" << reference.getSize().y;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            if (ContainsHalfOpen(region, float(x), float(y))) continue;
            const sf::Color c = image.getPixel(x, y), expected = reference.getPixel(x, y);
            // Exact equality, alpha included; there is no tolerance here.
            if (c == expected) continue;
            return ::testing::AssertionFailure() << "pixel " << x << "," << y << " outside " << region.left << ","
                                                 << region.top << " " << region.width << "x" << region.height
                                                 << " is " << Rgba(c) << ", not " << Rgba(expected);
        }
    return ::testing::AssertionSuccess();
}

PixelBox FindChanges(const sf::Image& image, const sf::Image& reference, const AreaRect& region) {
    // The scan covers only the area both images have, so a difference in size alone is not
    // reported as a change.
    const sf::Vector2u size(std::min(image.getSize().x, reference.getSize().x),
                            std::min(image.getSize().y, reference.getSize().y));
    return BoxWhere(region, size,
                    [&](unsigned x, unsigned y) { return image.getPixel(x, y) != reference.getPixel(x, y); });
}

sf::Image ReadPixels(sf::RenderTexture& target) {
    // display must come before the copy, as it brings the texture up to date with what was drawn.
    target.display();
    return target.getTexture().copyToImage();
}

sf::Image ReadWindowPixels(const sf::Window& window) {
    sf::Texture framebuffer;
    // The texture needs the window's size before the frame can be copied into it. If it cannot be
    // created, the caller gets an empty image.
    if (!framebuffer.create(window.getSize().x, window.getSize().y)) return {};
    framebuffer.update(window);
    return framebuffer.copyToImage();
}

bool ListRowTextDrawn(const sf::Image& image, float textX, float rowTop) {
    const ListRowLook look = LookAtListRow(image, textX, rowTop);
    return look.inside && look.body && look.ink;
}

bool ListRowBlank(const sf::Image& image, float textX, float rowTop) {
    const ListRowLook look = LookAtListRow(image, textX, rowTop);
    // This is not the opposite of ListRowTextDrawn: where the list's body is missing, both are
    // false.
    return look.inside && look.body && !look.ink;
}

bool PictureShownAt(const sf::Image& image, int x, int y, const sf::Image& picture, const PixelRect& source,
                    sf::Color tint, int tolerance) {
    const auto reaches = [](const sf::Image& within, int left, int top, int width, int height) {
        // The signs are tested first, so the casts to unsigned see no negative number that would
        // turn into a huge one.
        return left >= 0 && top >= 0 && width > 0 && height > 0 && unsigned(left + width) <= within.getSize().x &&
               unsigned(top + height) <= within.getSize().y;
    };
    if (!reaches(picture, source.left, source.top, source.width, source.height) ||
        !reaches(image, x, y, source.width, source.height))
        return false;
    // Multiplies and drops the fraction: a channel of 200 under a tint of 128 gives 25600 / 255 =
    // 100. A tint of 255 leaves the channel as it is.
    const auto tinted = [](uint8_t channel, uint8_t by) { return int(channel) * int(by) / 255; };
    bool anyOpaque = false;
    for (int row = 0; row < source.height; ++row)
        for (int column = 0; column < source.width; ++column) {
            const sf::Color p = picture.getPixel(unsigned(source.left + column), unsigned(source.top + row));
            // Partly transparent pixels are passed over too, since their colour on screen depends
            // on what lies beneath.
            if (p.a != 255) continue;
            anyOpaque = true;
            if (!Near(image.getPixel(unsigned(x + column), unsigned(y + row)), tinted(p.r, tint.r),
                      tinted(p.g, tint.g), tinted(p.b, tint.b), tolerance))
                return false;
        }
    // Without this a fully transparent part would match anywhere, as none of its pixels is
    // compared.
    return anyOpaque;
}
