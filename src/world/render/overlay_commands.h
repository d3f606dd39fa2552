// What the overlay passes leave in the frame plan: soft and solid backdrops,
// bar boxes and frames, texts in the name, bubble or message font, and
// pictures of the button strip, in drawing order. SubmitOverlays hands them
// to the graphics library; tests read them without a display.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/graphics_tables.h"
#include "world/glyph_table.h"
#include "world/texture_sheets.h"

namespace sf {
class RenderTarget;
}

enum class OverlayKind : uint8_t {
    kShade,    // the soft black backdrop over the box (NameBackdropRows)
    kBox,      // a rectangle filled with the colour
    kFrame,    // a transparent rectangle with a black outline 1 unit wide inside it
    kText,     // the text set in the role's font at `size`, its origin at (x, y)
    kPicture,  // `source` of `sheet` with its top-left corner at (x, y)
};

enum class OverlayPart : uint8_t {
    kNameBackdrop,
    kNameText,
    kBubbleBackdrop,
    kBubbleText,
    kAttackMark,  // over the creature the player attacks
    kItemMark,    // over the player while an item lies under the player
    kHealthBar,
    kPointsBar,   // the player's magic or special points
    kBarFrame,
    kMessageBackdrop,
    kMessageText,
};

enum class TextRole : uint8_t { kName, kBubble, kMessage };

struct OverlayCommand {
    OverlayKind kind = OverlayKind::kBox;
    OverlayPart part = OverlayPart::kNameBackdrop;
    int16_t cell = -1;  // the screen cell it belongs to; -1 for message lines
    float x = 0;        // view space
    float y = 0;
    float w = 0;
    float h = 0;
    sf::Color colour;
    TextRole role = TextRole::kName;
    unsigned size = 0;
    std::string text;  // UTF-8
    TextureSheetId sheet = SHEET_COUNT;
    PictureRect source;
    friend bool operator==(const OverlayCommand&, const OverlayCommand&) = default;
};

using OverlayList = std::vector<OverlayCommand>;

// Empties the list, keeping its capacity.
void ClearOverlays(OverlayList& list);

struct OverlaySeams {
    // The glyphs the role's texts are measured with, at the size.
    GlyphTable& (*glyphs)(TextRole role, unsigned size);
};
// Defaults to the fonts of the text roles.
OverlaySeams& GetOverlaySeams();

// One strip of the soft backdrop: `alpha` black over (x, y, w, 1).
struct ShadeStrip {
    float x = 0;
    float y = 0;
    float w = 0;
    uint8_t alpha = 0;
};
// The soft backdrop behind a text box (x, y, w, h): rows from floor(y - 5) to
// ceil(y + h + 8), each a middle strip and two 3-unit edges spanning x - 5 to
// x + w + 5, faint at the top and bottom and densest in the middle.
void NameBackdropRows(float x, float y, float w, float h, std::vector<ShadeStrip>& out);
// The backdrop's rows as a whole: the first row, how many, and where its
// parts stand (the left edge from `left`, `edge` wide; the middle after it,
// `middle` wide; the right edge ending at left + width).
struct ShadeShape {
    int32_t top = 0;
    int32_t rows = 0;
    float left = 0;
    float width = 0;
    float edge = 0;
    float middle = 0;
};
ShadeShape ShadeShapeOf(float x, float y, float w, float h);
// The alphas of each row of a backdrop of `rows` rows, top first, of its
// middle part and of its edges: they depend on the row count alone.
void ShadeRowAlphas(int32_t rows, std::vector<uint8_t>& middle, std::vector<uint8_t>& edge);

// Draws the list in its order, as one vertex array where it can (see
// overlay_texture.h).
void SubmitOverlays(sf::RenderTarget& target, const OverlayList& list);
