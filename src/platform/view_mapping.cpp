#include "platform/view_mapping.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>

ViewPoint MapPixelToView(const sf::RenderTarget& target, int pixelX, int pixelY) {
    const sf::View& view = target.getView();
    const sf::IntRect viewport = target.getViewport(view);
    const sf::Vector2f size = view.getSize();
    const sf::Vector2f centre = view.getCenter();
    if (viewport.width == 0 || viewport.height == 0) return ViewPoint{centre.x, centre.y};
    const float left = centre.x - size.x / 2;
    const float top = centre.y - size.y / 2;
    return ViewPoint{left + static_cast<float>(pixelX - viewport.left) * size.x / static_cast<float>(viewport.width),
                     top + static_cast<float>(pixelY - viewport.top) * size.y / static_cast<float>(viewport.height)};
}
