#pragma once
// The character creation screen (screen mode 3): the window's side of it and
// the server's answer. The form and its rules are in character_creation_form,
// the input and the create request in character_creation_input, the drawing
// in character_creation_draw. Main thread only.
#include <string>

struct WindowEvent;
namespace sf {
class RenderWindow;
}

// Letterboxes the creation view for the window, lays out and clears the form:
// entering is the only thing that clears it.
void EnterCharacterCreationScreen(sf::RenderWindow& window);
void HandleCharacterCreationEvent(sf::RenderWindow& window, const WindowEvent& event);
// Clears, draws and displays the window.
void DrawCharacterCreationScreen(sf::RenderWindow& window);
// Once a frame while the screen shows, besides drawing: the wait for the
// create answer and the caret's blink. True when what the screen shows has
// changed since the last frame, so that it must be drawn again.
bool UpdateCharacterCreationScreen();

// The server's answer to the create request: created, or refused with the
// server's text. Ignored unless a request is out.
void OnCreateCharacterResult(bool ok, const std::string& text);
