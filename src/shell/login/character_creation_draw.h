#pragma once
// The character creation screen's drawing, in the creation view, into any
// target and without displaying it.
#include <string>
#include <vector>

#include "platform/rect.h"

namespace sf {
class RenderTarget;
}

void DrawCharacterCreationScene(sf::RenderTarget& target);

// A text of the form and the bounds of its glyphs where the drawing put it,
// in view units (of a clipped text, what of them lies within its clip).
struct DrawnCreationText {
    std::string text;
    AreaRect bounds;
};
// The form's texts as the last drawing placed them, in drawing order (the
// result box's not among them): what the screen shows where, to be read
// without telling its pixels apart.
const std::vector<DrawnCreationText>& DrawnCreationTexts();
