/*
 * Turns window events into edits of the login state, login requests, box dismissals or a wish to
 * quit. HandleLoginScreenEvent maps a press into view units, asks CurrentLoginBox which box is up
 * and lets that box alone answer; the form's events go on to FormEvent and FormPress. The submit
 * button and Enter both end in SubmitLogin, which checks the fields before calling through
 * g_seams. Quit travels back as a return value, so the input code needs no window.
 */
#include "shell/login/login_screen.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include "net/connection.h"
#include "net/requests_account.h"
#include "platform/key_codes.h"
#include "platform/window_event.h"
#include "shell/base/screen_mode.h"
#include "shell/login/account_name_rule.h"
#include "shell/login/login_backdrop.h"
#include "shell/login/login_layout.h"
#include "shell/settings/settings.h"
#include "state/login_screen_state.h"
#include "ui/screen/quit_dialog.h"

namespace {
// The screen calls the connection through this table, so a swapped entry takes effect at the next
// call.
LoginScreenSeams g_seams = {nw_Login, nw_Reconnect};

bool IsLeftPress(const WindowEvent& e) {
    return e.kind == WindowEventKind::MouseButtonPressed && e.button == kMouseLeft;
}
bool IsKey(const WindowEvent& e, int32_t key) { return e.kind == WindowEventKind::KeyPressed && e.key == key; }

// The field that has the focus and its byte limit; null when none has it.
std::string* FocusedField(LoginScreenState& s, size_t& limit) {
    if (s.focus == kFocusUserName) {
        limit = kMaxLoginNameBytes;
        return &s.user_name;
    }
    if (s.focus == kFocusPassword) {
        limit = kMaxLoginPasswordBytes;
        return &s.password;
    }
    return nullptr;
}

// A typed character: one byte of printable ASCII, while the field has room.
void TypeCharacter(LoginScreenState& s, uint32_t codePoint) {
    if (!IsLoginTextCharacter(codePoint)) return;
    size_t limit = 0;
    std::string* field = FocusedField(s, limit);
    // The limit counts bytes, which equal characters here because only ASCII gets this far. A full
    // field drops the character and leaves the caret's blink alone.
    if (field == nullptr || field->size() >= limit) return;
    field->push_back(static_cast<char>(codePoint));
    RestartLoginCaret();
}

void EraseLastByte(LoginScreenState& s) {
    size_t limit = 0;
    std::string* field = FocusedField(s, limit);
    // An empty field leaves the caret blinking undisturbed.
    if (field == nullptr || field->empty()) return;
    // Typing adds one-byte characters, so removing a byte removes a whole character.
    field->pop_back();
    RestartLoginCaret();
}

LoginInputResult FormPress(LoginScreenState& s, float x, float y) {
    // Both edges count: the name field runs from y 212 to 240, so a press at 240 still focuses it,
    // while one at 247 falls between the two fields and changes nothing.
    if (ContainsClosed(kLoginNameField, x, y)) {
        s.focus = kFocusUserName;
        RestartLoginCaret();
    } else if (ContainsClosed(kLoginPasswordField, x, y)) {
        s.focus = kFocusPassword;
        RestartLoginCaret();
    } else if (ContainsClosed(kLoginCreateAccountLine, x, y)) {
        SetScreenMode(kScreenCharacterCreation);
    } else if (ContainsClosed(kLoginSubmitButton, x, y)) {
        SubmitLogin();
    } else if (ContainsClosed(kLoginQuitButton, x, y)) {
        return LoginInputResult::Quit;
    }
    return LoginInputResult::None;
}

LoginInputResult FormEvent(LoginScreenState& s, const WindowEvent& e, float x, float y) {
    if (IsLeftPress(e)) return FormPress(s, x, y);
    if (e.kind == WindowEventKind::TextEntered) {
        TypeCharacter(s, e.codePoint);
    } else if (IsKey(e, kKeyBackspace)) {
        EraseLastByte(s);
    } else if (IsKey(e, kKeyTab)) {
        // Any focus other than the name field, none included, moves to the name field.
        s.focus = s.focus == kFocusUserName ? kFocusPassword : kFocusUserName;
        RestartLoginCaret();
    } else if (IsKey(e, kKeyEnter)) {
        SubmitLogin();
    }
    return LoginInputResult::None;
}

// The Ok of a box over the form: its button or Enter.
bool IsOkGesture(const WindowEvent& e, float x, float y) {
    // A dialog with a single button has it at the right place, so that is the area tested.
    return (IsLeftPress(e) && ContainsClosed(kLoginDialogRightButton, x, y)) || IsKey(e, kKeyEnter);
}

void QuitFromLoginScreen(sf::RenderWindow& window) {
    SaveSettings();
    ConfirmQuit();
    window.close();
}
}  // namespace

LoginScreenSeams& GetLoginScreenSeams() { return g_seams; }

void EnterLoginScreen(sf::RenderWindow& window) { EnterLoginBackdrop(window); }

void SubmitLogin() {
    LoginScreenState& s = GetLoginScreenState();
    // The name is checked first, so with both fields empty only the name's message shows.
    if (s.user_name.empty() || s.user_name.size() > kMaxLoginNameBytes) {
        s.validation_text = "Username must be 1-14 characters";
        s.local_error = true;
        return;
    }
    if (s.password.empty() || s.password.size() > kMaxLoginPasswordBytes) {
        s.validation_text = "Password must be 1-32 characters";
        s.local_error = true;
        return;
    }
    g_seams.login(s.user_name, s.password);
}

LoginInputResult HandleLoginScreenEvent(const WindowEvent& e, unsigned windowWidth, unsigned windowHeight) {
    if (e.kind == WindowEventKind::Resized) {
        // Handled before the box is looked up, so the view follows the window even while a box
        // ignores input. The new size comes from the event, not from the parameters.
        LetterboxView(e.width, e.height);
        return LoginInputResult::None;
    }
    // Only a left press uses its position; other events keep (-1, -1), which lies outside the
    // layout's areas.
    ViewPoint at{-1, -1};
    if (IsLeftPress(e)) at = MapWindowToLoginView(e.x, e.y, windowWidth, windowHeight);
    const float x = at.x;
    const float y = at.y;
    LoginScreenState& s = GetLoginScreenState();
    // The box that is drawn is the box that answers.
    switch (CurrentLoginBox()) {
        case LoginBox::Connecting:
        case LoginBox::LoggingIn:
            // Input is dropped here, so Enter cannot send a second login while the first is under
            // way.
            return LoginInputResult::None;
        case LoginBox::ConnectFailed:
            if (IsLeftPress(e) && ContainsClosed(kLoginDialogLeftButton, x, y)) return LoginInputResult::Quit;
            if (IsLeftPress(e) && ContainsClosed(kLoginDialogRightButton, x, y)) g_seams.reconnect();
            return LoginInputResult::None;
        case LoginBox::VersionOutdated:
            if (IsLeftPress(e) && ContainsClosed(kLoginDialogRightButton, x, y)) return LoginInputResult::Quit;
            return LoginInputResult::None;
        case LoginBox::LoginRejected:
            if (IsOkGesture(e, x, y)) SetLoginRejected(false);
            return LoginInputResult::None;
        case LoginBox::LocalError:
            // Only the flag is cleared; the typed name and password stay for another try.
            if (IsOkGesture(e, x, y)) s.local_error = false;
            return LoginInputResult::None;
        case LoginBox::ServerMessage:
            if (IsOkGesture(e, x, y)) s.server_message = false;
            return LoginInputResult::None;
        case LoginBox::Form:
            return FormEvent(s, e, x, y);
    }
    return LoginInputResult::None;
}

void LoginScreenEvents(sf::RenderWindow& window, const WindowEvent& event) {
    const sf::Vector2u size = window.getSize();
    if (HandleLoginScreenEvent(event, size.x, size.y) == LoginInputResult::Quit) QuitFromLoginScreen(window);
}
