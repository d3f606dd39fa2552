#pragma once
// The game screen (screen mode 2): the stack of the 17 in-game windows, the
// routing of every window event to the quit dialog, the menu bar, the
// hotkeys and the windows, and one frame drawn in a fixed order. The frame
// loop calls the four entry points. Main thread only.
#include "platform/view_mapping.h"
#include "state/window_id.h"

struct WindowEvent;
namespace sf {
class RenderWindow;
class RenderTarget;
}  // namespace sf

// Lays the game screen out for the main window's current size: the view in
// UI units, the background, every window in its default place (closed), the
// menu bar and the stacking order 0 to 16.
void EnterGameScreen(sf::RenderWindow& window);
// The same for a window of pixelWidth x pixelHeight.
void EnterGameScreenAt(sf::RenderWindow& window, unsigned pixelWidth, unsigned pixelHeight);
// Routes one event: a focus loss first ends every press; then the quit
// dialog (it swallows all but resizes and moves while shown, and a release
// it takes ends every press); resizes to the menu bar, the view and every
// window in id order; a press to the menu bar, else to the topmost window under the
// pointer, which is raised, else to the world view; a key to the hotkeys,
// else to the world view; moves to the menu bar and every window, releases
// and the wheel to every window, bottom up; the rest to the world view.
void GameScreenEvents(sf::RenderWindow& window, const WindowEvent& event);
// A press lives only until its own release. Where the release will not
// reach the windows (the quit dialog opens or takes it, the main window
// loses the focus, the screen is entered afresh), every window's press ends
// here without acting (each family's endPress: held rows and buttons,
// reorder and title-bar drags, held arrows, the held walk), and the
// pointer's hold with them.
void EndEveryPress();
// A window-close request on the game screen: every press ends, then the
// quit dialog shows.
void OpenQuitDialogOverGameScreen();
// Once per frame, whether the frame draws or not: held walking, the world
// view's frame and caret, and the pictures that change with time alone
// (game_screen_picture.h); true when the screen's picture has changed.
bool UpdateGameScreen(sf::RenderWindow& window);
// Clears, draws the screen and displays the frame.
void DrawGameScreen(sf::RenderWindow& window);

// What DrawGameScreen draws, into any target (its current view).
void DrawGameScreenContents(sf::RenderTarget& target);
// Moves the background strip to cover a view of width x height UI units.
void SetBackgroundSize(float width, float height);
// A resize to the event's pixel size at the current UI scale: the menu bar,
// the view and the background, then every window in id order. A changed UI
// scale is brought in the same way, as a resize to the unchanged size.
void ResizeGameScreen(sf::RenderWindow& window, const WindowEvent& event);

// The event handler of window id, with the event as received; other ids do nothing.
void RouteWindowEvent(WindowId id, sf::RenderWindow& window, const WindowEvent& event);
// The world view always, the others while open; the point in UI units.
bool WindowContains(WindowId id, ViewPoint point);
// Opens the map window if closed, raises it, marks the settings changed and
// re-fronts what the call opened.
bool OpenMapWindow();
