#pragma once
// The login screen's record: its form, its boxes and the five connection
// flags the network code raises (from the events the main thread takes from
// the inbox). Main thread only.
#include <SFML/System/Clock.hpp>
#include <string>

inline constexpr size_t kMaxLoginNameBytes = 14;
inline constexpr size_t kMaxLoginPasswordBytes = 32;

// Which field receives typing.
inline constexpr int kFocusUserName = 1;
inline constexpr int kFocusPassword = 2;

struct LoginScreenState {
    bool connected = false;                     // the session has started at least once since the last reset
    bool connect_failed = false;                // connect failed, connection lost outside the game, or a login could not be sent
    bool version_outdated = false;              // the server refused this client's version
    bool logging_in = false;                    // a login request is on its way, no answer yet
    bool login_rejected = false;                // the server refused the account name and password
    bool local_error = false;                   // the form's own check failed; validation_text says why
    bool server_message = false;                // server_text waits to be shown
    std::string user_name;                      // printable ASCII, at most 14 bytes
    std::string password;                       // printable ASCII, at most 32 bytes; drawn as asterisks only
    int focus = kFocusUserName;
    std::string validation_text;
    std::string server_text;
    sf::Clock caret_clock;                      // time since the caret last changed
    bool caret_visible = true;
};

// The one record; lives for the whole process.
LoginScreenState& GetLoginScreenState();

void SetConnected(bool value);
void SetConnectFailed(bool value);
void SetLoggingIn(bool value);
void SetLoginRejected(bool value);
void SetVersionOutdated(bool value);

bool IsConnected();
bool IsConnectFailed();
bool IsVersionOutdated();
bool IsLoggingIn();
bool IsLoginRejected();
// The server-message box as it stands (main thread): a copy of
// server_message and server_text.
struct LoginServerMessage {
    bool shown = false;
    std::string text;
};
LoginServerMessage GetLoginServerMessage();

// Main thread. Lowers every flag (connected too), empties both fields and
// both texts, focuses the account name and restarts the caret: each new
// connection starts with an empty form behind "Connecting to server...".
void ResetLoginState();

// Main thread. Shows the caret and starts its blink period afresh (after
// typing, erasing or a change of focus).
void RestartLoginCaret();
// Main thread. The caret's blink: shown and hidden by turns for half a
// second each. The screen's update of every frame moves it on while the
// form shows; the drawing only reads it.
void AdvanceLoginCaret();

// Main thread. A status text from the connection side ("You were logged
// off." ...) shown in an Ok box over the form; lowers the boxes that would
// hide it (local error, login refused, connect failed, logging in) and keeps
// connected and version_outdated.
void ShowLoginMessage(const std::string& text);

// Main thread. Wipes the typed password once the server has accepted the
// login, so it does not stay in the form for the whole game session (the
// automatic re-login keeps its own copy).
void ClearLoginPassword();

// The one box the screen shows and answers, from the flags alone. Drawing and
// input both follow it, so a click never answers a box that is not shown.
enum class LoginBox {
    Connecting,       // "Connecting to server...", no form
    ConnectFailed,    // "Failed to connect to server", Quit and Reconnect, no form
    VersionOutdated,  // "Please download a more recent version", Quit, no form
    LoggingIn,        // the form under "Attempting to log in..."
    LoginRejected,    // the form under "Invalid username or password", Ok
    LocalError,       // the form under validation_text, Ok
    ServerMessage,    // the form under server_text, Ok
    Form,             // the plain form
};
LoginBox CurrentLoginBox();
// The form is drawn under the box (and with it the caret).
bool IsLoginFormShown(LoginBox box);
