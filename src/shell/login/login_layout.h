#pragma once
// Where the login screen draws and what it hit-tests, in login-view units
// (the 512 x 512 login background). Areas are closed: both edges inside.
#include "platform/rect.h"

// The size of the background these places are made for.
inline constexpr float kLoginLayoutSize = 512;

// The shade over the whole background behind every box and dialog.
inline constexpr AreaRect kLoginShade{0, 0, kLoginLayoutSize, kLoginLayoutSize};
inline constexpr AreaRect kLoginStatusBox{116, 221, 280, 70};
inline constexpr AreaRect kLoginDialogBox{96, 201, 320, 110};
inline constexpr AreaRect kLoginDialogMessage{96, 201, 320, 50};
// Dialog buttons: one button takes the right place, two take both.
inline constexpr AreaRect kLoginDialogLeftButton{116, 271, 85, 26};
inline constexpr AreaRect kLoginDialogRightButton{311, 271, 85, 26};

// The form's areas on the background picture.
inline constexpr AreaRect kLoginNameField{48, 212, 414, 28};
inline constexpr AreaRect kLoginPasswordField{48, 254, 414, 28};
inline constexpr AreaRect kLoginCreateAccountLine{48, 296, 414, 28};
inline constexpr AreaRect kLoginSubmitButton{317, 353, 135, 42};
inline constexpr AreaRect kLoginQuitButton{60, 353, 135, 42};

// Texts of the form: the typed name and the asterisks start at these points;
// the version text ends at the right edge and starts at the top given.
inline constexpr float kLoginNameTextX = 195;
inline constexpr float kLoginNameTextY = 216;
inline constexpr float kLoginPasswordTextX = 195;
inline constexpr float kLoginPasswordTextY = 258;
inline constexpr float kLoginVersionRight = 457;
inline constexpr float kLoginVersionTop = 195;

inline constexpr unsigned kLoginBoxTextSize = 15;
inline constexpr unsigned kLoginFormTextSize = 16;
