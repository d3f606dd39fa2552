/*
 * Keeps the login screen's single record and derives from it which box is shown. The setters
 * change one flag each and leave the others alone, so several can be raised together;
 * CurrentLoginBox settles such overlaps by a fixed priority. Resetting, showing a message and
 * moving the caret work on the same record, which is created on first use.
 */
#include "state/login_screen_state.h"

#include "platform/wipe_secret.h"

#include <cstddef>

namespace {
constexpr float kCaretHalfPeriodSeconds = 0.5f;

// The password's buffer holds the longest password from the start, so typing
// never moves it (a move would leave the typed bytes behind in the old block).
LoginScreenState* NewState() {
    LoginScreenState* state = new LoginScreenState();
    // Text beyond this reserve could move the buffer, so whatever fills the password must keep to
    // the limit.
    state->password.reserve(kMaxLoginPasswordBytes);
    return state;
}

// Never destroyed: the process ends without destroying its records.
LoginScreenState& State() {
    static LoginScreenState* state = NewState();
    return *state;
}

void ClearLoginFlags() {
    SetConnected(false);
    SetConnectFailed(false);
    SetVersionOutdated(false);
    SetLoggingIn(false);
    SetLoginRejected(false);
}
}  // namespace

LoginScreenState& GetLoginScreenState() { return State(); }

void SetConnected(bool value) { State().connected = value; }
void SetConnectFailed(bool value) { State().connect_failed = value; }
void SetLoggingIn(bool value) { State().logging_in = value; }
void SetLoginRejected(bool value) { State().login_rejected = value; }
void SetVersionOutdated(bool value) { State().version_outdated = value; }

bool IsConnected() { return State().connected; }
bool IsConnectFailed() { return State().connect_failed; }
bool IsVersionOutdated() { return State().version_outdated; }
bool IsLoggingIn() { return State().logging_in; }
bool IsLoginRejected() { return State().login_rejected; }

LoginServerMessage GetLoginServerMessage() { return {State().server_message, State().server_text}; }

void ResetLoginState() {
    LoginScreenState& s = State();
    // Lowers the five connection flags; local_error and server_message are not among them and are
    // lowered separately below.
    ClearLoginFlags();
    s.local_error = false;
    s.server_message = false;
    s.user_name.clear();
    // Wiped rather than just cleared, because clearing a string need not overwrite its characters.
    WipeSecret(s.password);
    s.validation_text.clear();
    s.server_text.clear();
    s.focus = kFocusUserName;
    RestartLoginCaret();
}

void RestartLoginCaret() {
    LoginScreenState& s = State();
    s.caret_clock.restart();
    s.caret_visible = true;
}

void AdvanceLoginCaret() {
    LoginScreenState& s = State();
    // At most one change per call: after a two-second stall the caret flips once and a new half
    // second begins.
    if (s.caret_clock.getElapsedTime().asSeconds() < kCaretHalfPeriodSeconds) return;
    s.caret_visible = !s.caret_visible;
    s.caret_clock.restart();
}

void ShowLoginMessage(const std::string& text) {
    LoginScreenState& s = State();
    s.server_text = text;
    // If connected is still false, lowering connect_failed below brings up the Connecting box, and
    // the text waits behind it until SetConnected(true).
    s.server_message = true;
    s.local_error = false;
    s.login_rejected = false;
    s.connect_failed = false;
    s.logging_in = false;
}

void ClearLoginPassword() { WipeSecret(State().password); }

LoginBox CurrentLoginBox() {
    const LoginScreenState& s = State();
    // In the order of priority.
    if (!s.connected && !s.connect_failed) return LoginBox::Connecting;
    // Wins even while connected is true, so a lost connection hides the form.
    if (s.connect_failed) return LoginBox::ConnectFailed;
    if (s.version_outdated) return LoginBox::VersionOutdated;
    if (s.logging_in) return LoginBox::LoggingIn;
    if (s.login_rejected) return LoginBox::LoginRejected;
    if (s.local_error) return LoginBox::LocalError;
    if (s.server_message) return LoginBox::ServerMessage;
    return LoginBox::Form;
}

bool IsLoginFormShown(LoginBox box) {
    return box != LoginBox::Connecting && box != LoginBox::ConnectFailed && box != LoginBox::VersionOutdated;
}
