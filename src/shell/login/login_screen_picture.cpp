/*
 * Reduces the login state to the parts that are drawn and compares them with the copy kept from
 * the last change. Whatever the screen comes to draw from changing state must be added to
 * LoginPicture too, or its changes cause no redraw.
 */
#include "shell/login/login_screen_picture.h"

#include <cstddef>
#include <string>

#include "platform/kept_for_life.h"
#include "state/login_screen_state.h"

namespace {

// Everything the screen draws that can change; the password only by its
// length, as it is drawn.
struct LoginPicture {
    LoginBox box = LoginBox::Connecting;
    bool formShown = false;
    std::string userName;
    size_t passwordLength = 0;
    int focus = 0;
    bool caretVisible = false;
    std::string boxText;
    bool operator==(const LoginPicture&) const = default;
};

LoginPicture CurrentLoginPicture() {
    const LoginScreenState& s = GetLoginScreenState();
    LoginPicture picture;
    picture.box = CurrentLoginBox();
    picture.formShown = IsLoginFormShown(picture.box);
    // While the form is hidden these stay at their defaults, so a change behind the box causes no
    // redraw.
    if (picture.formShown) {
        picture.userName = s.user_name;
        picture.passwordLength = s.password.size();
        picture.focus = s.focus;
        picture.caretVisible = s.caret_visible;
    }
    // The other boxes have fixed texts, so box alone tells them apart.
    if (picture.box == LoginBox::LocalError) picture.boxText = s.validation_text;
    if (picture.box == LoginBox::ServerMessage) picture.boxText = s.server_text;
    return picture;
}

LoginPicture& LastPicture() {
    static LoginPicture& last = KeptForLife<LoginPicture>();
    return last;
}

}  // namespace

bool UpdateLoginScreen() {
    // The blink comes before the picture is taken, or it would show one frame late.
    if (IsLoginFormShown(CurrentLoginBox())) AdvanceLoginCaret();
    LoginPicture now = CurrentLoginPicture();
    if (now == LastPicture()) return false;
    LastPicture() = std::move(now);
    return true;
}
