#pragma once
// The game screen's entry points for the frame loop. Main thread only.
struct WindowEvent;
namespace sf {
class RenderWindow;
class RenderTarget;
}  // namespace sf

// On entering the game screen: the view becomes the window's size in UI
// units and the background covers it.
void EnterGameScreen(sf::RenderWindow& window);
// Routes one event: the quit dialog first, which swallows it while shown.
void GameScreenEvents(sf::RenderWindow& window, const WindowEvent& event);
// The per-frame update before drawing.
void UpdateGameScreen(sf::RenderWindow& window);
// Clears to black, draws the screen and displays the frame.
void DrawGameScreen(sf::RenderWindow& window);

// What DrawGameScreen draws, into any target (its current view).
void DrawGameScreenContents(sf::RenderTarget& target);
// Moves the background strip to cover a view of width x height UI units.
void SetBackgroundSize(float width, float height);
