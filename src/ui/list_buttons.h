#pragma once
// The small buttons of the list windows, cut from the "icons" sheet's button
// strip, and the tint of a held one. A picture
// index outside the strip adds nothing, so an item's use icon can never cut a
// picture from outside the table.
#include <SFML/Graphics/Color.hpp>

#include <cstdint>

struct WindowContent;

// The tint of a held button in the skill windows.
inline const sf::Color kHeldButtonTint(180, 180, 180, 255);

// Strip picture `index` at its own size with its top-left corner at (x, y).
void AddStripButton(WindowContent& content, int32_t index, float x, float y,
                    sf::Color tint = sf::Color::White);
// An inventory row's use button: the left and top of strip picture `index`,
// cut at the size of the drop button's picture (12 x 12).
void AddUseIconButton(WindowContent& content, int32_t index, float x, float y);
