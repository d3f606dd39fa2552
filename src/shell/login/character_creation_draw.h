#pragma once
// The character creation screen's drawing, in the creation view, into any
// target and without displaying it.
namespace sf {
class RenderTarget;
}

void DrawCharacterCreationScene(sf::RenderTarget& target);
