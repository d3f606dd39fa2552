#pragma once
// The menu bar's input: the 22-unit strip across the top of the game screen
// with its "Drevin", "Action", "View", "Options" and "Fonts" menus, their
// rows and sub-menus, the UI-scale slider and the dialog that offers a
// changed scale once more. The game screen passes it resizes, presses (before
// any window) and moves; never keys, releases or the wheel. Main thread only.
struct WindowEvent;
namespace sf {
class RenderWindow;
}

// Rebuilt on every entry to the game screen, for the window's view.
void BuildMenuBar(sf::RenderWindow& window);
// True when the event was consumed.
bool HandleMenuBarEvent(sf::RenderWindow& window, const WindowEvent& event);
