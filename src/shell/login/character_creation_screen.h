#pragma once
// The character creation screen (screen mode 3). Main thread only.
struct WindowEvent;
namespace sf {
class RenderWindow;
}

void EnterCharacterCreationScreen(sf::RenderWindow& window);
void HandleCharacterCreationEvent(sf::RenderWindow& window, const WindowEvent& event);
// Clears, draws and displays the window.
void DrawCharacterCreationScreen(sf::RenderWindow& window);
