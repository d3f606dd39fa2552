#include "shell/login/character_creation_screen.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/window_event.h"
#include "shell/login/login_backdrop.h"

// The creation form comes with this screen's own module; until then the
// screen shows the login background in its view.

void EnterCharacterCreationScreen(sf::RenderWindow& window) { EnterLoginBackdrop(window); }

void HandleCharacterCreationEvent(sf::RenderWindow&, const WindowEvent& event) {
    if (event.kind == WindowEventKind::Resized) LetterboxView(event.width, event.height);
}

void DrawCharacterCreationScreen(sf::RenderWindow& window) {
    DrawLoginBackdrop(window);
    window.display();
}

void OnCreateCharacterResult(bool, const std::string&) {}
