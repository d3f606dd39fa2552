#pragma once
// The modal "Quit Drevin Client?" dialog of the game screen, and the quit flag
// that the dialog, the menu bar's Quit and the login screen's Quit set.
// Main thread only.
struct WindowEvent;
namespace sf {
class RenderWindow;
class RenderTarget;
}  // namespace sf

// Hidden and unconfirmed; once when the frame loop starts.
void ResetQuitDialog();
void OpenQuitDialog();
bool IsQuitDialogOpen();
// Marks the quit confirmed (the frame loop may then end) and hides the dialog.
void ConfirmQuit();
bool IsQuitConfirmed();

// True when the dialog consumed the event (everything but resizes and mouse
// moves while it is shown). Quit (button, Space or Enter) confirms and closes
// the window; Cancel or Escape hides the dialog.
bool HandleQuitDialogEvent(sf::RenderWindow& window, const WindowEvent& event);
// The dialog over a view of viewWidth x viewHeight units.
void DrawQuitDialog(sf::RenderTarget& target, float viewWidth, float viewHeight);
