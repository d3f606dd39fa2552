/*
 * Passes the window's size, its events and the server's answer on to the creation form, input,
 * drawing and picture comparison, and keeps no state of its own. Entering sets up the view and an
 * empty form; after that each update reports whether a draw is due.
 */
#include "shell/login/character_creation_screen.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include "shell/login/character_creation_draw.h"
#include "shell/login/character_creation_form.h"
#include "shell/login/character_creation_input.h"
#include "shell/login/character_creation_picture.h"
#include "shell/login/character_creation_view.h"

void EnterCharacterCreationScreen(sf::RenderWindow& window) {
    const sf::Vector2u size = window.getSize();
    SetLetterboxViewport(size.x, size.y);
    LayoutCharacterCreation();
    ClearCharacterCreationForm();
}

void HandleCharacterCreationEvent(sf::RenderWindow& window, const WindowEvent& event) {
    const sf::Vector2u size = window.getSize();
    HandleCharacterCreationInput(event, size.x, size.y);
}

void DrawCharacterCreationScreen(sf::RenderWindow& window) {
    DrawCharacterCreationScene(window);
    window.display();
}

bool UpdateCharacterCreationScreen() {
    // Both run before the comparison, so a change they make counts in this frame and not one frame
    // late.
    CheckCreateAnswerWait();
    AdvanceCreationCaret();
    return CreationPictureChanged();
}

void OnCreateCharacterResult(bool ok, const std::string& text) {
    // A late or repeated answer stops here and cannot replace what the form shows.
    if (GetCharacterCreationForm().status != kCreationSent) return;
    if (ok) ShowCreationResult(kCreationCreated, kCreationCreatedText);
    else ShowCreationResult(kCreationRefused, text);
}
