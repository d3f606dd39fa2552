/*
 * Converts target pixels to view units and builds clipping views. MapPixelToView reads the
 * target's current view, rounds its viewport to whole pixels and passes both to a plain scale and
 * offset; ClipViewWithin goes the other way, from view units to viewport fractions. The arithmetic
 * ignores a view's rotation.
 */
#include "platform/view_mapping.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>

PixelViewport ViewportInPixels(const AreaRect& fractions, unsigned targetWidth, unsigned targetHeight) {
    const float w = static_cast<float>(targetWidth);
    const float h = static_cast<float>(targetHeight);
    // Adding 0.5 before the cast cuts the fraction rounds to the nearest pixel: 0.125 of 1022 is
    // 127.75, plus 0.5 is 128.25, giving 128.
    return PixelViewport{static_cast<int>(0.5f + w * fractions.left), static_cast<int>(0.5f + h * fractions.top),
                         static_cast<int>(0.5f + w * fractions.width), static_cast<int>(0.5f + h * fractions.height)};
}

ViewPoint MapPixelThroughViewport(int pixelX, int pixelY, const PixelViewport& viewport, const AreaRect& viewArea) {
    if (viewport.width == 0 || viewport.height == 0)
        return ViewPoint{viewArea.left + viewArea.width / 2, viewArea.top + viewArea.height / 2};
    // Multiplying before dividing keeps whole results whole: pixel 510 in a 1600-pixel viewport
    // over an 800-unit view gives 510 * 800 / 1600 = 255.
    return ViewPoint{
        viewArea.left + static_cast<float>(pixelX - viewport.left) * viewArea.width / static_cast<float>(viewport.width),
        viewArea.top + static_cast<float>(pixelY - viewport.top) * viewArea.height / static_cast<float>(viewport.height)};
}

ViewPoint MapPixelToView(const sf::RenderTarget& target, int pixelX, int pixelY) {
    const sf::View& view = target.getView();
    const sf::FloatRect fractions = view.getViewport();
    const sf::Vector2u targetSize = target.getSize();
    const sf::Vector2f size = view.getSize();
    const sf::Vector2f centre = view.getCenter();
    return MapPixelThroughViewport(
        pixelX, pixelY,
        ViewportInPixels(AreaRect{fractions.left, fractions.top, fractions.width, fractions.height}, targetSize.x,
                         targetSize.y),
        AreaRect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
}

sf::View ClipViewWithin(const sf::View& view, const AreaRect& rect) {
    const sf::FloatRect outer = view.getViewport();
    const sf::Vector2f size = view.getSize();
    const sf::Vector2f topLeft = view.getCenter() - size / 2.f;
    sf::View clip(sf::FloatRect(rect.left, rect.top, rect.width, rect.height));
    // The rectangle's share of the view becomes the same share of the outer viewport: in an
    // 800-unit view filling the target, a rectangle 200 units from the left and 400 wide gets left
    // 0.25 and width 0.5.
    clip.setViewport(sf::FloatRect(outer.left + (rect.left - topLeft.x) / size.x * outer.width,
                                   outer.top + (rect.top - topLeft.y) / size.y * outer.height,
                                   rect.width / size.x * outer.width, rect.height / size.y * outer.height));
    return clip;
}
