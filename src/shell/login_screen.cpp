#include "shell/login_screen.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/window_event.h"
#include "shell/login_backdrop.h"

// The form, the status boxes and their dialogs come with the login screen's
// own module; until then the screen shows its background.

void EnterLoginScreen(sf::RenderWindow& window) { EnterLoginBackdrop(window); }

void LoginScreenEvents(sf::RenderWindow&, const WindowEvent& event) {
    if (event.kind == WindowEventKind::Resized) LetterboxLoginBackdrop(event.width, event.height);
}

void DrawLoginScreen(sf::RenderWindow& window) {
    DrawLoginBackdrop(window);
    window.display();
}
