#pragma once
// The colours of the client's own dialog boxes (the login screen's and the
// quit dialog's) and the helpers that draw them. Every text is drawn with
// the screen font; the helpers that draw one give back the bounds of its
// glyphs, in the units of the target's view.
#include <SFML/Graphics/Color.hpp>
#include <string>

#include "platform/rect.h"

namespace sf {
class RenderTarget;
}

inline const sf::Color kDialogShadeColour(0, 0, 0, 160);
inline const sf::Color kDialogPanelColour(50, 42, 35);
inline const sf::Color kDialogFrameColour(140, 115, 75);
inline const sf::Color kDialogLabelColour(215, 195, 165);
inline const sf::Color kDialogButtonColour(75, 62, 48);

// A filled rectangle; the outline is drawn only when thickness is above 0.
void DrawFilledRect(sf::RenderTarget& target, float x, float y, float width, float height, const sf::Color& fill,
                    const sf::Color& outline, float thickness);
// A text with its origin at (x, y).
AreaRect DrawTextAt(sf::RenderTarget& target, const std::string& text, float x, float y, const sf::Color& colour,
                    unsigned size);
// A text centred in the box by its local bounds.
AreaRect DrawTextInBox(sf::RenderTarget& target, const std::string& text, float x, float y, float width, float height,
                       const sf::Color& colour, unsigned size);
// A text of any length (a server's among them) in the box it is given, cut at
// the box's edges: a text that fits on one line as DrawTextInBox draws it,
// a longer one wrapped at blanks into as many lines as the box holds, each
// centred, the block of them centred by its bounds, what does not fit ending
// in "..." (LinesInBox, world/text_wrap.h).
void DrawTextWrappedInBox(sf::RenderTarget& target, const std::string& text, float x, float y, float width,
                          float height, const sf::Color& colour, unsigned size);
// The local-bounds width of a text as DrawTextAt would draw it.
float LoginTextWidth(const std::string& text, unsigned size);
