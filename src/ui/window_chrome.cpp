/*
 * Turns a window's rectangle or a button's centre into SFML shapes that are built afresh on each
 * call and drawn straight to the caller's target; nothing is kept between calls. Later draws cover
 * earlier ones, so the order of the draw calls inside each function is part of the look. Small
 * helpers supply the flat rectangles, centred circles and rotated bars. RectContains only compares
 * coordinates and needs no target.
 */
#include "ui/window_chrome.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <cmath>

#include "ui/dialog_drawing.h"
#include "world/fonts.h"

namespace {
void FillRect(sf::RenderTarget& target, float x, float y, float w, float h, const sf::Color& colour) {
    DrawFilledRect(target, x, y, w, h, colour, colour, 0);
}

// A circle centred on (cx, cy) with max(48, 8r) points.
sf::CircleShape Circle(float cx, float cy, float radius) {
    // The 48-point floor keeps small circles round, and above radius 6 the count grows with the
    // size: radius 5 gives 40, raised to 48, while radius 10 gives 80.
    const auto points = static_cast<std::size_t>(std::max(48.0f, std::floor(8 * radius)));
    sf::CircleShape circle(radius, points);
    // SFML places a circle by the top-left of its bounding box; moving the origin to the middle
    // makes (cx, cy) the centre.
    circle.setOrigin(radius, radius);
    circle.setPosition(cx, cy);
    return circle;
}

void CrossBar(sf::RenderTarget& target, ViewPoint centre, float radius, float angle, const sf::Color& colour) {
    const float length = 1.2f * radius;
    const float thickness = 1.25f;
    sf::RectangleShape bar(sf::Vector2f(length, thickness));
    // The origin at the bar's middle makes it turn about the button's centre rather than swing
    // round a corner.
    bar.setOrigin(length / 2, thickness / 2);
    bar.setPosition(centre.x, centre.y);
    bar.setRotation(angle);
    bar.setFillColor(colour);
    target.draw(bar);
}
}  // namespace

void DrawTitleBar(sf::RenderTarget& target, const WindowRect& rect) {
    sf::VertexArray strip(sf::TriangleStrip, 4);
    const sf::Color top(248, 248, 248, 255);
    const sf::Color bottom(208, 208, 208, 255);
    // A triangle strip needs this zigzag order, top pair and then bottom pair; going round the
    // perimeter would not fill the rectangle. The colours blend from the top pair to the bottom
    // pair.
    strip[0] = sf::Vertex(sf::Vector2f(rect.x, rect.y), top);
    strip[1] = sf::Vertex(sf::Vector2f(rect.x + rect.width, rect.y), top);
    strip[2] = sf::Vertex(sf::Vector2f(rect.x, rect.y + rect.height), bottom);
    strip[3] = sf::Vertex(sf::Vector2f(rect.x + rect.width, rect.y + rect.height), bottom);
    target.draw(strip);
    // Both lines come after the gradient so that they show on top of it, and both lie inside rect:
    // the lower one starts one unit above the bottom edge.
    FillRect(target, rect.x, rect.y, rect.width, 1, sf::Color(255, 255, 255, 180));
    FillRect(target, rect.x, rect.y + rect.height - 1, rect.width, 1, sf::Color(145, 145, 145, 255));
}

void DrawCloseButton(sf::RenderTarget& target, ViewPoint centre, float radius, bool hovered) {
    sf::CircleShape disc = Circle(centre.x, centre.y, radius);
    disc.setFillColor(hovered ? sf::Color(232, 81, 66, 255) : sf::Color(167, 167, 167, 255));
    disc.setOutlineColor(hovered ? sf::Color(133, 42, 32, 255) : sf::Color(108, 108, 108, 255));
    // The painted disc reaches one unit past radius: 11 for a radius of 10.
    disc.setOutlineThickness(1);  // outward
    target.draw(disc);

    // For radius 10 the shine has radius 5.6 and sits 3 units up and left of the centre, so it
    // reaches 8.6 and stays inside the disc.
    sf::CircleShape shine = Circle(centre.x - 0.18f * radius, centre.y - 0.24f * radius, 0.56f * radius);
    shine.setFillColor(hovered ? sf::Color(255, 255, 255, 120) : sf::Color(255, 255, 255, 105));
    target.draw(shine);

    // Shifted down 0.8 with radius 9.2 for a button of radius 10, the ring just touches the disc's
    // bottom edge and leaves a gap at the top.
    sf::CircleShape ring = Circle(centre.x, centre.y + 0.08f * radius, 0.92f * radius);
    ring.setFillColor(sf::Color::Transparent);
    ring.setOutlineColor(hovered ? sf::Color(120, 34, 26, 80) : sf::Color(90, 90, 90, 55));
    ring.setOutlineThickness(-1);  // inward
    target.draw(ring);

    if (!hovered) return;
    const sf::Color cross(95, 26, 18, 255);
    CrossBar(target, centre, radius, 45, cross);
    CrossBar(target, centre, radius, -45, cross);
}

void DrawWindowTitle(sf::RenderTarget& target, const char* title, float x, float y, unsigned size,
                     const sf::Color& colour) {
    // fromUtf8 takes a begin and end pair, so the length is found by scanning to the terminating
    // zero; title must not be null.
    sf::Text text(sf::String::fromUtf8(title, title + std::char_traits<char>::length(title)), GetWindowFont(),
                  size == 0 ? GetWindowFontSize() : size);
    text.setFillColor(colour);
    text.setPosition(x + 16, y + 1);
    target.draw(text);
}

void DrawSnapPreview(sf::RenderTarget& target, const WindowRect& rect) {
    sf::RectangleShape shape(sf::Vector2f(rect.width, rect.height));
    shape.setPosition(rect.x, rect.y);
    shape.setFillColor(sf::Color(100, 160, 230, 45));
    shape.setOutlineColor(sf::Color(80, 140, 210, 190));
    // A 100 by 50 rect therefore paints 104 by 54.
    shape.setOutlineThickness(2);  // outward
    target.draw(shape);
}

// Sorting the edges first lets a rect at x 100 with width -20 cover 80 up to, but not including,
// 100. Of two rows that share an edge, a point on that edge belongs to the later one only, and a
// rect with zero width or height contains nothing.
bool RectContains(const WindowRect& rect, ViewPoint point) {
    const float left = std::min(rect.x, rect.x + rect.width);
    const float right = std::max(rect.x, rect.x + rect.width);
    const float top = std::min(rect.y, rect.y + rect.height);
    const float bottom = std::max(rect.y, rect.y + rect.height);
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}
