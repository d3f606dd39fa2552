#pragma once
// The login screen (screen mode 1). Main thread only.
struct WindowEvent;
namespace sf {
class RenderWindow;
}

void EnterLoginScreen(sf::RenderWindow& window);
void LoginScreenEvents(sf::RenderWindow& window, const WindowEvent& event);
// Clears, draws and displays the window.
void DrawLoginScreen(sf::RenderWindow& window);
