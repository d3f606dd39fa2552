#pragma once
// The screen set-up table: what the frame loop does to the window when the
// screen mode has changed, worked out from the mode and the sizes alone.
#include <cstdint>

#include "shell/base/screen_mode.h"

struct ScreenSetup {
    bool known = false;        // modes 1, 2 and 3; any other mode only clears the keys
    bool resetSessionFirst = false;
    bool cursorShown = true;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
};

inline constexpr int32_t kCharacterCreationWidth = 960;
inline constexpr int32_t kCharacterCreationHeight = 644;

// game: desktop size at (0, 0), cursor shown exactly when the window has no
// focus; login: the login background size, centred, session reset first;
// character creation: 960 x 644, centred. Centring rounds toward zero and
// gives a negative place for a window larger than the desktop.
ScreenSetup ComputeScreenSetup(uint8_t mode, int32_t desktopWidth, int32_t desktopHeight, int32_t loginWidth,
                               int32_t loginHeight, bool lastFocus);

// The cursor rule: the system cursor is hidden only on the game screen while
// the window has the focus (the game screen draws its own cursor then).
constexpr bool CursorShown(uint8_t mode, bool focused) { return !(mode == kScreenGame && focused); }
