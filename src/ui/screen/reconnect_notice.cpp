/*
 * Draws a box with the attempt count over the current view while a reconnect is running. It keeps
 * no state, so each call reads the connection's counters afresh.
 */
#include "ui/screen/reconnect_notice.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include "net/connection_state.h"
#include "world/fonts.h"

namespace {
constexpr float kBoxWidth = 340;
constexpr float kBoxHeight = 84;
}  // namespace

std::string ReconnectNoticeText(int attempts, int maxAttempts) {
    return "Connection lost. Reconnecting (" + std::to_string(attempts) + "/" + std::to_string(maxAttempts) + ")";
}

void DrawReconnectOverlay(sf::RenderTarget& target) {
    if (!nw_IsReconnecting()) return;
    const sf::View& view = target.getView();
    const sf::Vector2f centre = view.getCenter();
    const sf::Vector2f size = view.getSize();
    // Centre minus half the size is the view's left edge, so the box stays centred in a scrolled
    // view too. With centre 400 and width 800, x is 0 + 230.
    const float x = centre.x - size.x / 2 + (size.x - kBoxWidth) / 2;
    const float y = centre.y - size.y / 2 + (size.y - kBoxHeight) / 2;
    sf::RectangleShape box(sf::Vector2f(kBoxWidth, kBoxHeight));
    box.setPosition(x, y);
    box.setFillColor(sf::Color(30, 24, 20, 220));
    box.setOutlineColor(sf::Color(180, 150, 110, 230));
    box.setOutlineThickness(2);
    target.draw(box);

    sf::Text text(ReconnectNoticeText(nw_GetReconnectAttempts(), nw_GetMaxReconnectAttempts()), GetWindowFont(), 13);
    text.setFillColor(sf::Color(240, 220, 185, 255));
    const sf::FloatRect bounds = text.getLocalBounds();
    // Local bounds needn't start at 0, so their offset is subtracted; otherwise the text would sit
    // slightly right and low.
    text.setPosition(x + (kBoxWidth - bounds.width) / 2 - bounds.left, y + (kBoxHeight - bounds.height) / 2 - bounds.top);
    target.draw(text);
}
