/*
 * Draws the rectangles and screen-font texts of the dialog boxes through SFML. The text helpers
 * build their shapes in one place, so a measured text and a drawn one agree. Centring works from a
 * text's local bounds, and the wrapped variant centres its lines as one block and clips them to
 * the box through a temporary view.
 */
#include "ui/dialog_drawing.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>
#include <vector>

#include "platform/view_mapping.h"
#include "world/fonts.h"
#include "world/glyph_table.h"
#include "world/text_wrap.h"

namespace {
sf::Text MakeText(const std::string& text, const sf::Color& colour, unsigned size) {
    // Texts are UTF-8; the ASCII of the login screen reads the same.
    sf::Text shape(sf::String::fromUtf8(text.begin(), text.end()), GetScreenFont(), size);
    shape.setFillColor(colour);
    return shape;
}

AreaRect DrawWithBounds(sf::RenderTarget& target, const sf::Text& shape) {
    target.draw(shape);
    // Global bounds include the position given to the shape, which local bounds leave out.
    const sf::FloatRect bounds = shape.getGlobalBounds();
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}
}  // namespace

void DrawFilledRect(sf::RenderTarget& target, float x, float y, float width, float height, const sf::Color& fill,
                    const sf::Color& outline, float thickness) {
    sf::RectangleShape shape(sf::Vector2f(width, height));
    shape.setPosition(x, y);
    shape.setFillColor(fill);
    // A negative thickness, which SFML would draw inwards, also counts as no outline.
    if (thickness > 0) {
        shape.setOutlineColor(outline);
        shape.setOutlineThickness(thickness);
    }
    target.draw(shape);
}

AreaRect DrawTextAt(sf::RenderTarget& target, const std::string& text, float x, float y, const sf::Color& colour,
                    unsigned size) {
    sf::Text shape = MakeText(text, colour, size);
    shape.setPosition(x, y);
    return DrawWithBounds(target, shape);
}

AreaRect DrawTextInBox(sf::RenderTarget& target, const std::string& text, float x, float y, float width, float height,
                       const sf::Color& colour, unsigned size) {
    sf::Text shape = MakeText(text, colour, size);
    const sf::FloatRect bounds = shape.getLocalBounds();
    // Glyphs need not start at the text's origin, so the left and top offsets are taken off. In a
    // box at x 100 and 200 wide, a text 80 wide with left 2 is placed at 158, and its glyphs start
    // at 160.
    shape.setPosition(x + (width - bounds.width) / 2 - bounds.left, y + (height - bounds.height) / 2 - bounds.top);
    return DrawWithBounds(target, shape);
}

void DrawTextWrappedInBox(sf::RenderTarget& target, const std::string& text, float x, float y, float width,
                          float height, const sf::Color& colour, unsigned size) {
    GlyphTable& glyphs = FontGlyphTable(GetScreenFont(), size, false);
    const std::vector<std::string> lines = LinesInBox(glyphs, text, width, height);
    if (lines.empty()) return;
    // The block's bounds as one text of the lines, a line apart, gives where
    // its first line stands; one line is thus placed as DrawTextInBox places it.
    std::string block = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) block += "\n" + lines[i];
    const sf::FloatRect blockBounds = MakeText(block, colour, size).getLocalBounds();
    // Only the top comes from the block; each line gets its own left edge below, as the lines
    // differ in width.
    const float firstTop = y + (height - blockBounds.height) / 2 - blockBounds.top;
    const float spacing = glyphs.lineSpacing;

    // The clip is a view set on the target, so the caller's view is kept here and set back after
    // the last line; otherwise later drawing would stay clipped to this box.
    const sf::View previous = target.getView();
    target.setView(ClipViewWithin(previous, AreaRect{x, y, width, height}));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        sf::Text shape = MakeText(lines[i], colour, size);
        const sf::FloatRect bounds = shape.getLocalBounds();
        // Vertically the lines follow the shared first top and not their own bounds, so tall or
        // low letters do not make the spacing uneven: with first top 50 and spacing 20 the third
        // line is placed at 90.
        shape.setPosition(x + (width - bounds.width) / 2 - bounds.left, firstTop + static_cast<float>(i) * spacing);
        target.draw(shape);
    }
    target.setView(previous);
}

float LoginTextWidth(const std::string& text, unsigned size) {
    // The colour does not affect the width; MakeText just needs one.
    return MakeText(text, sf::Color::Black, size).getLocalBounds().width;
}
