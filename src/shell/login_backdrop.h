#pragma once
// The login background in its fixed view (the background's own size),
// letterboxed into the window. The login screen draws over it, and the
// character-creation screen shows it until its own layout exists.
namespace sf {
class RenderWindow;
}

// Takes the background size from the login background texture, sizes the
// view to it and letterboxes it for the window's current size.
void EnterLoginBackdrop(sf::RenderWindow& window);
// A window resize: the viewport follows the new size.
void LetterboxLoginBackdrop(unsigned windowWidth, unsigned windowHeight);
// Clears the window to opaque black, sets the view and draws the background.
void DrawLoginBackdrop(sf::RenderWindow& window);
