/*
 * Paints the text log's scroll column with flat fills, outlines and single pixels. The body
 * painter lays paper, then the track, then both arrows at rest through PaintScrollArrow, each step
 * covering part of the one before. Held arrows and the thumb go into rectangles the caller gives.
 */
#include "scroll_painters.h"

#include "data/layout_rects.h"
#include "ui/window_frame.h"

namespace {
constexpr Rgba kTrack{205, 190, 160, 255};
constexpr Rgba kButton{222, 208, 178, 255};
constexpr Rgba kHeldButton{170, 150, 115, 255};
constexpr Rgba kArrowInk{70, 50, 30, 255};
// A held part is sunk, its ink light on the dark button.
constexpr Rgba kHeldInk{240, 232, 214, 255};

// A triangle pointing up or down, centred in the rectangle, its base half
// the rectangle's width.
void PaintArrowHead(Canvas& canvas, PixelRect rect, bool up, int drop, Rgba ink) {
    // A width of 16 gives half 4 and height 5: the rows reach 0 to 4 pixels either side of cx, so
    // the base is 9 wide.
    const int half = rect.width / 4;
    const int height = half + 1;
    const int cx = rect.left + rect.width / 2;
    const int top = rect.top + (rect.height - height) / 2 + drop;
    for (int row = 0; row < height; ++row) {
        const int reach = up ? row : height - 1 - row;
        for (int x = cx - reach; x <= cx + reach; ++x) canvas.Set(x, top + row, ink);
    }
}

// Where the window's column lies on its body, which starts below the title
// bar.
PixelRect OnBody(PixelRect body, float top, float height) {
    // The tops count from the window's top edge, so the title bar's height comes off; left needs
    // no such shift.
    return {body.left + int(kTextLogArrowLeft), body.top + int(top - kTitleBarHeight), int(kTextLogArrowSize),
            int(height)};
}
}  // namespace

void PaintTextLogBody(Canvas& canvas, PixelRect rect) {
    PaintPaper(canvas, rect);
    // From the up arrow's top to the down arrow's bottom, so the track runs behind both buttons.
    const float columnHeight = kTextLogDownArrowTop + kTextLogArrowSize - kTextLogUpArrowTop;
    const PixelRect column = OnBody(rect, kTextLogUpArrowTop, columnHeight);
    FillRect(canvas, column, kTrack);
    OutlineRect(canvas, column, kPaperBorder);
    PaintScrollArrow(canvas, OnBody(rect, kTextLogUpArrowTop, kTextLogArrowSize), true, false);
    PaintScrollArrow(canvas, OnBody(rect, kTextLogDownArrowTop, kTextLogArrowSize), false, false);
}

void PaintScrollArrow(Canvas& canvas, PixelRect rect, bool up, bool held) {
    if (rect.width <= 0 || rect.height <= 0) return;
    FillRect(canvas, rect, held ? kHeldButton : kButton);
    OutlineRect(canvas, rect, kPaperBorder);
    PaintArrowHead(canvas, rect, up, held ? 1 : 0, held ? kHeldInk : kArrowInk);
}

void PaintScrollThumb(Canvas& canvas, PixelRect rect, bool dragged) {
    if (rect.width <= 0 || rect.height <= 0) return;
    FillRect(canvas, rect, dragged ? kHeldButton : kButton);
    OutlineRect(canvas, rect, kPaperBorder);
    const int cy = rect.top + rect.height / 2;
    // Lines at cy - 3, cy and cy + 3; a thumb 6 pixels wide or less gets none.
    for (int line = -1; line <= 1; ++line)
        for (int x = rect.left + 3; x < rect.left + rect.width - 3; ++x) canvas.Set(x, cy + 3 * line, dragged ? kHeldInk : kArrowInk);
}
