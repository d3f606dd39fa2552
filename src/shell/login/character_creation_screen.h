#pragma once
#include <string>
// The character creation screen (screen mode 3). Main thread only.
struct WindowEvent;
namespace sf {
class RenderWindow;
}

void EnterCharacterCreationScreen(sf::RenderWindow& window);
void HandleCharacterCreationEvent(sf::RenderWindow& window, const WindowEvent& event);
// Clears, draws and displays the window.
void DrawCharacterCreationScreen(sf::RenderWindow& window);

// The server's answer to a create request. Until the creation form exists no
// create request is ever pending, so the answer is ignored.
void OnCreateCharacterResult(bool ok, const std::string& text);
