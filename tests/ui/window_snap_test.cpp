// The snapping rules on an 800 x 600 screen: which edge a dragged window
// snaps to, from how far, and what it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "ui/window_snap.h"

namespace {
// Input and expected result of one SnapWindowEdges call. The order of others matters because a tie
// goes to the first window tried, and previous carries the last move's snaps, which widen the
// reach on the next one.
struct SnapCase {
    const char* what;
    WindowRect dragged;
    std::vector<WindowRect> others;
    WindowSnapState previous;
    bool horizontalOn, verticalOn, cornersOn;
    WindowSnapState expected;
};

// An axis that does not snap is expected to return the dragged window's own coordinate, so these
// three builders fill snapX and snapY with r.x and r.y wherever no edge is caught.
WindowSnapState None(const WindowRect& r) { return {false, false, r.x, r.y}; }
WindowSnapState OnX(float x, const WindowRect& r) { return {true, false, x, r.y}; }
WindowSnapState OnY(float y, const WindowRect& r) { return {false, true, r.x, y}; }

const WindowRect kOther{100, 100, 100, 100};  // right edge 200, bottom 200

// The three switches vary per case while the screen stays fixed. A y target is legal from minY
// down to screenH - keepVisible, here 22 to 586.
SnapLimits On800x600(bool h, bool v, bool corners) {
    SnapLimits limits;
    limits.minY = 22;
    limits.screenW = 800;
    limits.screenH = 600;
    limits.keepVisible = 14;
    limits.horizontalOn = h;
    limits.verticalOn = v;
    limits.cornersOn = corners;
    return limits;
}
}  // namespace

TEST(WindowSnap, Cases) {
    const WindowRect right10{210, 140, 100, 100};  // 10 right of kOther, overlapping rows
    // Against the 200 wide window at (100, 100) the left edges are 50 apart and so are the right
    // edges (250 and 300), so x stays free and only the y result can change.
    const WindowRect belowTop18{150, 118, 100, 100};
    // Distances are compared after an aligned edge has 4 taken off, which is why it catches from
    // 20 and an abutting edge from 16. In the tie case, x 204 is 4 from the abutting edge 200 and
    // 8 from the left edge at 212; 8 - 4 = 4 ties, and 200 stays.
    const SnapCase cases[] = {
        {"left edge abuts the other's right edge from 10 away", right10, {kOther}, {}, true, true, true,
         OnX(200, right10)},
        {"with horizontal snapping off nothing on x", right10, {kOther}, {}, false, true, true, None(right10)},
        {"tops 18 apart align (18 - 4 <= 16)", belowTop18, {{100, 100, 200, 100}}, {}, true, true, true,
         OnY(100, belowTop18)},
        {"with vertical snapping off nothing on y", belowTop18, {{100, 100, 200, 100}}, {}, true, false, true,
         None(belowTop18)},
        {"17 below the other on y: too far for its x edges, and its bottom 17 away", {210, 217, 100, 100}, {kOther},
         {}, true, true, true, None({210, 217, 100, 100})},
        {"16 below: both axes snap", {210, 216, 100, 100}, {kOther}, {}, true, true, true,
         {true, true, 200, 200}},
        {"an abutting edge from 16 snaps", {216, 140, 100, 100}, {kOther}, {}, true, true, true,
         OnX(200, {216, 140, 100, 100})},
        {"an abutting edge from 17 does not", {217, 140, 100, 100}, {kOther}, {}, true, true, true,
         None({217, 140, 100, 100})},
        {"an aligned edge from 20 snaps", {120, 300, 100, 100}, {{100, 210, 100, 100}}, {}, true, true, true,
         {true, true, 100, 310}},
        {"the best target lies right of the screen: refused, no second choice", {700, 405, 100, 100},
         {{605, 300, 100, 100}}, {}, true, true, true, OnY(400, {700, 405, 100, 100})},
        {"the window itself (within 0.5) is skipped", {100.4f, 100.4f, 100, 100}, {kOther}, {}, true, true, true,
         None({100.4f, 100.4f, 100, 100})},
        {"equal distances: the first window tried wins", right10, {kOther, {320, 100, 100, 100}}, {}, true, true, true,
         OnX(200, right10)},
        {"equal distances, the other order", right10, {{320, 100, 100, 100}, kOther}, {}, true, true, true,
         OnX(220, right10)},
        {"abutting raw 4 and aligned raw 8 tie at 4: the abutting edge, tried first, stays", {204, 140, 100, 100},
         {kOther, {212, 300, 100, 100}}, {}, true, true, true, OnX(200, {204, 140, 100, 100})},
        {"once snapped an abutting edge holds at 27", {227, 140, 100, 100}, {kOther}, {true, false, 200, 140}, true,
         true, true, OnX(200, {227, 140, 100, 100})},
        {"and lets go at 28", {228, 140, 100, 100}, {kOther}, {true, false, 200, 140}, true, true, true,
         None({228, 140, 100, 100})},
        // The y snap of the previous move (32 beside the other window, so
        // its own edges are out of reach now) widens the x reach.
        {"a y snap with corners on reaches 32 on x before the first x snap", {232, 200, 100, 100},
         {kOther}, {false, true, 232, 200}, true, true, true, OnX(200, {232, 200, 100, 100})},
        {"but not 33", {233, 200, 100, 100}, {kOther}, {false, true, 233, 200}, true, true, true,
         None({233, 200, 100, 100})},
        {"without corners the y snap does not widen x", {232, 200, 100, 100}, {kOther}, {false, true, 232, 200},
         true, true, false, None({232, 200, 100, 100})},
        {"corners and an x snap already held: 34 plus the hysteresis 3", {237, 200, 100, 100}, {kOther},
         {true, true, 200, 200}, true, true, true, {true, true, 200, 200}},
        {"far from everything", {400, 400, 100, 100}, {kOther}, {}, true, true, true, None({400, 400, 100, 100})},
    };
    // Each case is a single call with its own previous state, so no snap carries over from the
    // case before and the rows can be reordered or removed freely.
    for (const SnapCase& c : cases) {
        const WindowSnapState got =
            SnapWindowEdges(c.dragged, c.others, c.previous, On800x600(c.horizontalOn, c.verticalOn, c.cornersOn));
        EXPECT_EQ(got.snappedX, c.expected.snappedX) << c.what;
        EXPECT_EQ(got.snappedY, c.expected.snappedY) << c.what;
        // The position is checked even when the axis did not snap, so a result that reports no
        // snap but still moves the window fails here.
        EXPECT_FLOAT_EQ(got.snapX, c.expected.snapX) << c.what;
        EXPECT_FLOAT_EQ(got.snapY, c.expected.snapY) << c.what;
    }
}

// A target above the menu bar or below the last visible title-bar row is refused.
TEST(WindowSnap, VerticalLegalRange) {
    // Abutting the bottom of a window whose bottom lies at 590: the target 590
    // is below 600 - 14.
    const WindowRect low{100, 490, 100, 100};
    // Its top at 580 is 10 from the other window's bottom at 590, well within the reach of 16, so
    // only the legal range can refuse the snap.
    const WindowRect dragged{100, 580, 100, 100};
    const WindowSnapState got = SnapWindowEdges(dragged, std::vector<WindowRect>{low}, {}, On800x600(true, true, true));
    EXPECT_FALSE(got.snappedY);
    // The same with a taller screen accepts it.
    SnapLimits tall = On800x600(true, true, true);
    // The lowest legal y becomes 700 - 14 = 686, so the same target 590 now passes. This shows
    // that the refusal above came from the range and not from the distance.
    tall.screenH = 700;
    EXPECT_TRUE(SnapWindowEdges(dragged, std::vector<WindowRect>{low}, {}, tall).snappedY);
}
