#pragma once
// The pieces the login screen draws over its background, in login-view units.
#include <string>

namespace sf {
class RenderTarget;
}

// The version text and the two fields' texts (the password as asterisks),
// with the blinking caret in the focused field.
void DrawLoginForm(sf::RenderTarget& target);
// The shade and a status box with its text.
void DrawLoginStatus(sf::RenderTarget& target, const std::string& text);
// The shade and a dialog: one button (firstLabel, at the right) when
// secondLabel is null, else firstLabel at the left and secondLabel at the right.
void DrawLoginDialog(sf::RenderTarget& target, const std::string& message, const char* firstLabel,
                     const char* secondLabel);
