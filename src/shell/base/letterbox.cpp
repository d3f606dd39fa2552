/*
 * Compares the two width-to-height ratios and puts the bars on the axis where the window has room
 * to spare.
 */
#include "shell/base/letterbox.h"

bool LetterboxViewport(float windowWidth, float windowHeight, float viewWidth, float viewHeight, AreaRect& out) {
    if (windowWidth == 0 || windowHeight == 0 || !(viewWidth > 0) || !(viewHeight > 0)) return false;
    const float w = windowWidth / windowHeight;
    const float b = viewWidth / viewHeight;
    // A 1000 x 500 window with a square view has w = 2 and b = 1: width 0.5, left 0.25.
    if (w > b)
        out = AreaRect{(1 - b / w) / 2, 0, b / w, 1};
    else if (w < b)
        out = AreaRect{0, (1 - w / b) / 2, 1, w / b};
    else
        out = AreaRect{0, 0, 1, 1};
    return true;
}
