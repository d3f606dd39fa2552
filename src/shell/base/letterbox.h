#pragma once
// The viewport that shows a fixed-size view in a window of another shape with
// its proportions kept and equal bars on both sides.
#include "platform/rect.h"

// The viewport in fractions of the window. False (out unchanged) when a
// window dimension is 0 or a view dimension is not above 0.
bool LetterboxViewport(float windowWidth, float windowHeight, float viewWidth, float viewHeight, AreaRect& out);
