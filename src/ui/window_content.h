#pragma once
// What a window draws inside its frame, as plain data: a window's content is
// built by a pure function from the game records it shows (headless tests
// read the result) and drawn by DrawWindowContent, which only renders the
// list. Items are drawn in list order: pictures cut from a texture, lines of
// text in the window font, and filled rectangles. Geometry in UI units.
#include <SFML/Graphics/Color.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/rect.h"
#include "world/texture_sheets.h"

namespace sf {
class RenderTarget;
class Texture;
}  // namespace sf

// A rectangle of an image sheet, or of a texture of the window's own (an
// emblem, the minimap), with its top-left corner at (x, y), scaled on each
// axis. Naming a sheet by its id keeps the builders free of textures, which
// the window library makes only with a display. An empty sheet or texture,
// no texture at all, or an empty rectangle draws nothing.
struct ContentPicture {
    TextureSheetId sheet = SHEET_COUNT;      // used when texture is null
    const sf::Texture* texture = nullptr;
    PixelRect source;
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    sf::Color tint = sf::Color::White;  // multiplies the picture's colours
    friend bool operator==(const ContentPicture&, const ContentPicture&) = default;
};

// Where a text stands relative to its x: its left edge, its right edge, or
// its middle, by the text's local width in the font it is drawn with; or
// its end, where a character after its last one would begin.
enum class TextAnchor : uint8_t { Left, Right, Centre, End };

// One line of UTF-8 text in the window font with its top-left at (x, y)
// (after the anchor is applied).
struct ContentText {
    std::string text;
    float x = 0;
    float y = 0;
    sf::Color colour = sf::Color::Black;
    bool bold = false;
    TextAnchor anchor = TextAnchor::Left;
    unsigned size = 0;  // 0: the window text size
    // The most the line may take from x: it is drawn as its longest start
    // (on one line) whose bounds reach no further; for a centred line, the
    // width of the place centred on x that its bounds stay within. 0: any
    // width.
    float fitWidth = 0;
    friend bool operator==(const ContentText&, const ContentText&) = default;
};

// A filled rectangle without outline.
struct ContentRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    sf::Color colour = sf::Color::Black;
    friend bool operator==(const ContentRect&, const ContentRect&) = default;
};

using ContentItem = std::variant<ContentPicture, ContentText, ContentRect>;

struct WindowContent {
    std::vector<ContentItem> items;
    // Set by CutTextsAt: the x that the left-anchored and centred texts
    // added after it end before.
    bool cutTexts = false;
    float textRight = 0;

    // The texts added from here on, where they start at their x, are cut to
    // what fits before `right` (the window's edge: server texts can be of
    // any length); those centred on their x to what fits as far on its left
    // as `right` lies on its right.
    void CutTextsAt(float right);

    void Picture(TextureSheetId sheet, const PixelRect& source, float x, float y, float scaleX = 1, float scaleY = 1);
    void Picture(const sf::Texture* texture, const PixelRect& source, float x, float y, float scaleX = 1,
                 float scaleY = 1);
    void TintedPicture(TextureSheetId sheet, const PixelRect& source, float x, float y, sf::Color tint);
    void Text(std::string text, float x, float y, sf::Color colour, bool bold = false,
              TextAnchor anchor = TextAnchor::Left);
    // A text at its own character size.
    void SizedText(std::string text, float x, float y, sf::Color colour, unsigned size, TextAnchor anchor);
    void Rect(float x, float y, float width, float height, sf::Color colour);
};

// The ink of a content text: black, or grey (128, 128, 128) while the player
// is a ghost, as the statistics, party, pets and identification windows write.
sf::Color ContentInk(bool playerIsGhost);
sf::Color GhostInk();

// Renders the items in order. Text widths for the anchors are measured in
// the window font at the item's size, the way the text is drawn.
void DrawWindowContent(sf::RenderTarget& target, const WindowContent& content);
