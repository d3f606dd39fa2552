#include "cursor_painter.h"

#include <cmath>
#include <functional>

#include "ui/screen/game_cursor.h"

namespace {
constexpr Rgba kOutline{0, 0, 0, 255};
constexpr Rgba kPointerFill{250, 250, 250, 255};
constexpr Rgba kArrowFill{255, 215, 60, 255};
constexpr Rgba kTargetFill{235, 40, 30, 255};
constexpr Rgba kSackFill{175, 120, 60, 255};

using Shape = std::function<bool(double x, double y)>;

// The shape filled, with a one-pixel dark outline round it, inside the cell;
// x and y are the cell's own pixel centres.
void PaintShape(Canvas& c, PixelRect cell, const Shape& inside, Rgba fill) {
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (inside(px, py)) {
                c.Set(cell.left + x, cell.top + y, fill);
                continue;
            }
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = inside(px + dx, py + dy);
            if (near) c.Set(cell.left + x, cell.top + y, kOutline);
        }
}

// A walk arrow whose tip lies on the hotspot, pointing away from the cell's
// middle: a head seven pixels long and a shaft back to the far side.
Shape WalkArrow(ViewPoint tip) {
    const double tx = tip.x + 0.5, ty = tip.y + 0.5;
    double ux = tx - 8, uy = ty - 8;
    const double length = std::hypot(ux, uy);
    ux /= length;
    uy /= length;
    const double reach = length + 6;
    return [=](double x, double y) {
        const double back = (tx - x) * ux + (ty - y) * uy;  // from the tip towards the tail
        const double side = std::abs((x - tx) * uy - (y - ty) * ux);
        if (back < 0 || back > reach) return false;
        return back <= 7 ? side <= back * 0.75 : side <= 1.6;
    };
}

// The default pointer: its tip on the hotspot, its straight edge down the
// left, its tail down to the right; the corners as seen from the tip.
constexpr double kPointerCorners[][2] = {{0, 0}, {0, 11}, {3, 8.2}, {5.4, 13}, {7.4, 12}, {5.1, 7.4}, {8.6, 7.4}};

bool InPointer(double x, double y, double tipX, double tipY, double scale) {
    const double u = (x - tipX) / scale, v = (y - tipY) / scale;
    bool inside = false;  // even-odd: crossings of a ray to the right
    constexpr int n = sizeof(kPointerCorners) / sizeof(kPointerCorners[0]);
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double xi = kPointerCorners[i][0], yi = kPointerCorners[i][1];
        const double xj = kPointerCorners[j][0], yj = kPointerCorners[j][1];
        if ((yi > v) != (yj > v) && u < (xj - xi) * (v - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

Shape Pointer(ViewPoint tip, double scale) {
    return [=](double x, double y) { return InPointer(x, y, tip.x + 0.5, tip.y + 0.5, scale); };
}

// Cross hairs round the hotspot: a ring and four ticks towards it.
Shape Target(ViewPoint centre) {
    const double cx = centre.x + 0.5, cy = centre.y + 0.5;
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        const bool ring = std::abs(d - 5) <= 0.8;
        const bool tick = d >= 2 && d <= 7.5 && (std::abs(x - cx) <= 0.6 || std::abs(y - cy) <= 0.6);
        return ring || tick;
    };
}

void PaintCell(Canvas& c, CursorCell cell) {
    const PixelRect r = CursorCellRect(cell);
    const ViewPoint hotspot = CursorHotspot(cell);
    switch (cell) {
        case CursorCell::Target: PaintShape(c, r, Target(hotspot), kTargetFill); break;
        case CursorCell::Pick:
            // A smaller pointer with the sack it picks up.
            PaintShape(c, r, Pointer(hotspot, 0.8), kPointerFill);
            PaintShape(c, r, [](double x, double y) { return std::hypot((x - 11.5) / 3.5, (y - 12) / 3) <= 1; },
                       kSackFill);
            break;
        case CursorCell::Default: PaintShape(c, r, Pointer(hotspot, 1), kPointerFill); break;
        default: PaintShape(c, r, WalkArrow(hotspot), kArrowFill); break;
    }
}
}  // namespace

void PaintCursorSheet(Canvas& c, int /*hue*/) {
    constexpr int kUnusedCells = 2;  // cells 0 and 1
    for (int k = 0; k < kUnusedCells; ++k)
        PaintShape(c, CursorCellRect(CursorCell(k)), Pointer({1, 1}, 1), kPointerFill);
    for (int k = int(CursorCell::WalkNorth); k <= int(CursorCell::Default); ++k) PaintCell(c, CursorCell(k));
}
