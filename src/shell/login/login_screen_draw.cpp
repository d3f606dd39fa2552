// The login screen's drawing: the background, then the box of the current
// state (the same box that takes the input).
#include <SFML/Graphics/RenderWindow.hpp>
#include <string>

#include "shell/base/client_version.h"
#include "shell/login/login_backdrop.h"
#include "shell/login/login_layout.h"
#include "shell/login/login_screen.h"
#include "shell/login/login_screen_draw.h"
#include "state/login_screen_state.h"
#include "ui/dialog_drawing.h"

namespace {
const sf::Color kFormTextColour = sf::Color::White;
const sf::Color kVersionColour = sf::Color::Black;

void DrawBox(sf::RenderTarget& target, const AreaRect& r, const sf::Color& fill, float outline) {
    DrawFilledRect(target, r.left, r.top, r.width, r.height, fill, kDialogFrameColour, outline);
}

// Drawn after the form and before the box, so that it covers the form but not the box.
void DrawShade(sf::RenderTarget& target) {
    DrawFilledRect(target, kLoginShade.left, kLoginShade.top, kLoginShade.width, kLoginShade.height,
                   kDialogShadeColour, kDialogShadeColour, 0);
}

// The input code tests the same layout areas that are passed in here, so a change to one in the
// layout moves the picture and the click together.
void DrawDialogButton(sf::RenderTarget& target, const AreaRect& r, const char* label) {
    DrawBox(target, r, kDialogButtonColour, 1);
    DrawTextInBox(target, label, r.left, r.top, r.width, r.height, kDialogLabelColour, kLoginBoxTextSize);
}

// A field's text with the caret after it while the field has the focus.
std::string WithCaret(std::string text, bool focused, bool caretVisible) {
    // The text is a copy, so the underscore never reaches the stored name.
    if (focused && caretVisible) text += "_";
    return text;
}
}  // namespace

// Reads the login state and changes nothing. With a focused password of three bytes and the caret
// visible, the password field reads "***_".
void DrawLoginForm(sf::RenderTarget& target) {
    const LoginScreenState& s = GetLoginScreenState();
    // The version the login request carries.
    const std::string version = std::string("v") + kClientVersionText;
    // Starting one text width left of the right edge makes the text end there: a version 40 units
    // wide starts at 457 - 40 = 417.
    DrawTextAt(target, version, kLoginVersionRight - LoginTextWidth(version, kLoginFormTextSize), kLoginVersionTop,
               kVersionColour, kLoginFormTextSize);
    DrawTextAt(target, WithCaret(s.user_name, s.focus == kFocusUserName, s.caret_visible), kLoginNameTextX,
               kLoginNameTextY, kFormTextColour, kLoginFormTextSize);
    // The password itself is never drawn: one asterisk per byte.
    DrawTextAt(target, WithCaret(std::string(s.password.size(), '*'), s.focus == kFocusPassword, s.caret_visible),
               kLoginPasswordTextX, kLoginPasswordTextY, kFormTextColour, kLoginFormTextSize);
}

// Shade, panel and text go in this order because later draws cover earlier ones. There is no
// button, and the input code ignores input in both states that use this box.
void DrawLoginStatus(sf::RenderTarget& target, const std::string& text) {
    DrawShade(target);
    DrawBox(target, kLoginStatusBox, kDialogPanelColour, 2);
    DrawTextWrappedInBox(target, text, kLoginStatusBox.left, kLoginStatusBox.top, kLoginStatusBox.width,
                         kLoginStatusBox.height, kDialogLabelColour, kLoginBoxTextSize);
}

void DrawLoginDialog(sf::RenderTarget& target, const std::string& message, const char* firstLabel,
                     const char* secondLabel) {
    DrawShade(target);
    DrawBox(target, kLoginDialogBox, kDialogPanelColour, 2);
    DrawTextWrappedInBox(target, message, kLoginDialogMessage.left, kLoginDialogMessage.top,
                         kLoginDialogMessage.width, kLoginDialogMessage.height, kDialogLabelColour, kLoginBoxTextSize);
    // A single button keeps the right place because the input code looks there for Ok, and for
    // Quit when the version is outdated. With two, the input code takes the left one as Quit and
    // the right one as Reconnect, so the labels must be passed in that order.
    if (secondLabel != nullptr) {
        DrawDialogButton(target, kLoginDialogLeftButton, firstLabel);
        DrawDialogButton(target, kLoginDialogRightButton, secondLabel);
    } else {
        DrawDialogButton(target, kLoginDialogRightButton, firstLabel);
    }
}

void DrawLoginScene(sf::RenderTarget& target) {
    // Sets the login view on the target, so it must come before anything placed in login-view
    // units.
    DrawLoginBackdrop(target);
    const LoginScreenState& s = GetLoginScreenState();
    switch (CurrentLoginBox()) {
        // This state and the next two draw no form behind their box; the later ones draw the form
        // first.
        case LoginBox::Connecting:
            DrawLoginStatus(target, "Connecting to server...");
            break;
        case LoginBox::ConnectFailed:
            DrawLoginDialog(target, "Failed to connect to server", "Quit", "Reconnect");
            break;
        case LoginBox::VersionOutdated:
            DrawLoginDialog(target, "Please download a more recent version", "Quit", nullptr);
            break;
        case LoginBox::LoggingIn:
            DrawLoginForm(target);
            DrawLoginStatus(target, "Attempting to log in...");
            break;
        case LoginBox::LoginRejected:
            DrawLoginForm(target);
            DrawLoginDialog(target, "Invalid username or password", "Ok", nullptr);
            break;
        case LoginBox::LocalError:
            DrawLoginForm(target);
            DrawLoginDialog(target, s.validation_text, "Ok", nullptr);
            break;
        case LoginBox::ServerMessage:
            DrawLoginForm(target);
            DrawLoginDialog(target, s.server_text, "Ok", nullptr);
            break;
        case LoginBox::Form:
            DrawLoginForm(target);
            break;
    }
}

void DrawLoginScreen(sf::RenderWindow& window) {
    // The whole frame must be drawn before display, which puts it on the screen.
    DrawLoginScene(window);
    window.display();
}
