#pragma once
// The login screen (screen mode 1): the connection's progress, the account
// name and password form, and the small modal boxes over it. Main thread only.
#include <string>

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void EnterLoginScreen(sf::RenderWindow& window);
// One window event; a Quit saves the settings, confirms the quit and closes
// the window.
void LoginScreenEvents(sf::RenderWindow& window, const WindowEvent& event);
// Clears, draws and displays the window.
void DrawLoginScreen(sf::RenderWindow& window);

// What one event asks of the window.
enum class LoginInputResult { None, Quit };
// The screen's input without a window: the event's window position is mapped
// into the login view for a window of windowWidth x windowHeight pixels.
LoginInputResult HandleLoginScreenEvent(const WindowEvent& event, unsigned windowWidth, unsigned windowHeight);
// Everything DrawLoginScreen draws, into any target, without displaying.
void DrawLoginScene(sf::RenderTarget& target);

// Checks the two fields and hands them to the login request, or shows why
// not ("Username must be 1-14 characters", "Password must be 1-32
// characters") with nothing sent.
void SubmitLogin();

// What the screen calls on the connection: the login request and the
// reconnect by default; tests swap entries through SeamGuard.
struct LoginScreenSeams {
    bool (*login)(const std::string& accountName, const std::string& password);
    void (*reconnect)();
};
LoginScreenSeams& GetLoginScreenSeams();
