/*
 * Turns a screen mode and the sizes into a plain record and touches no window itself. Fields that
 * a mode doesn't set keep their defaults, such as the place (0, 0) of the game screen.
 */
#include "shell/screen_setup.h"

#include "shell/base/screen_mode.h"

namespace {
ScreenSetup Centred(int32_t width, int32_t height, int32_t desktopWidth, int32_t desktopHeight) {
    ScreenSetup setup;
    setup.known = true;
    setup.width = width;
    setup.height = height;
    // Integer division rounds toward zero, also for negative differences.
    setup.x = (desktopWidth - width) / 2;
    // A 644 high window on a 1080 high desktop gets y = 218.
    setup.y = (desktopHeight - height) / 2;
    return setup;
}
}  // namespace

ScreenSetup ComputeScreenSetup(uint8_t mode, int32_t desktopWidth, int32_t desktopHeight, int32_t loginWidth,
                               int32_t loginHeight, bool lastFocus) {
    ScreenSetup setup;
    switch (mode) {
        case kScreenGame:
            setup.known = true;
            setup.cursorShown = CursorShown(kScreenGame, lastFocus);
            setup.width = desktopWidth;
            setup.height = desktopHeight;
            break;
        case kScreenLogin:
            setup = Centred(loginWidth, loginHeight, desktopWidth, desktopHeight);
            // Set after Centred, whose result replaces the whole record.
            setup.resetSessionFirst = true;
            break;
        case kScreenCharacterCreation:
            setup = Centred(kCharacterCreationWidth, kCharacterCreationHeight, desktopWidth, desktopHeight);
            break;
        // The size stays 0 x 0 here, so check `known` before using it.
        default:
            break;
    }
    return setup;
}
