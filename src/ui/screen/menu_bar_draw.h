#pragma once
// Drawing the menu bar once per frame, over every window and snap preview:
// the bar and its titles, the open menu, the open sub-menu with the UI-scale
// slider panel, and the UI-scale dialog. It changes nothing but the flash.
#include <SFML/Graphics/Color.hpp>

#include "platform/rect.h"
#include "platform/view_mapping.h"

namespace sf {
class RenderTarget;
}

void DrawMenuBar(sf::RenderTarget& target);
void DrawMenuEntries(sf::RenderTarget& target, const AreaRect& menu, int menuIndex);
void DrawOptionsMenuEntries(sf::RenderTarget& target, const AreaRect& menu);
void DrawFontsMenuEntries(sf::RenderTarget& target, const AreaRect& menu);
void DrawOpenSubmenu(sf::RenderTarget& target);
void DrawCheckMark(sf::RenderTarget& target, ViewPoint at, const sf::Color& colour);
void DrawSubmenuArrow(sf::RenderTarget& target, ViewPoint at, const sf::Color& colour);

// Whether row i of a menu is drawn highlighted now: hovered (and enabled in
// the first three menus); just after its choice, in the odd phases of the
// blink only.
bool IsMenuRowHighlighted(int menu, int row);
// A sub-menu row: hovered, or in the odd phases of its blink.
bool IsSubmenuRowHighlighted(int row);
