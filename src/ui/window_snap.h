#pragma once
// Edge snapping of a dragged window against the other open windows: abutting
// or aligned edges, each axis on its own. Pure: reads its arguments only.
#include <span>

#include "state/window_id.h"

// The snap target found on each axis of the current drag.
struct WindowSnapState {
    bool snappedX = false;
    bool snappedY = false;
    float snapX = 0;
    float snapY = 0;
};

// What the drag passes beside the rectangles: the top limit (the menu bar),
// the screen in UI units, the height that must stay visible (the title bar)
// and the three snap options.
struct SnapLimits {
    float minY = 22;
    float screenW = 0;
    float screenH = 0;
    float keepVisible = 14;
    bool horizontalOn = true;
    bool verticalOn = true;
    bool cornersOn = true;
};

// The snap of rect (the dragged window where the pointer puts it) against the
// others, in list order, given the state of the previous move of the same
// drag. An edge that abuts snaps from up to 16 units, an aligned edge from up
// to 20; once snapped the reach widens (hysteresis), and with corners on a
// snap on one axis widens the other. A target that would leave the legal
// range of its axis is refused; a rectangle equal to rect (within 0.5) is
// the window itself and is skipped.
WindowSnapState SnapWindowEdges(const WindowRect& rect, std::span<const WindowRect> others,
                                const WindowSnapState& previous, const SnapLimits& limits);
