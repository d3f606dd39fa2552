#include "world_painters.h"

#include <algorithm>
#include <cmath>

namespace {
void Ellipse(Canvas& c, double cx, double cy, double rx, double ry, Rgba colour) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) c.Set(x, y, colour);
        }
}

// A line of the given thickness from (x0, y0) to (x1, y1).
void Line(Canvas& c, double x0, double y0, double x1, double y1, int thickness, Rgba colour) {
    const int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        FillRect(c, {int(x0 + (x1 - x0) * t) - thickness / 2, int(y0 + (y1 - y0) * t) - thickness / 2, thickness, thickness},
                 colour);
    }
}

constexpr Rgba kBark{110, 70, 35, 255};
constexpr Rgba kLeaves{30, 140, 40, 255};
constexpr Rgba kStone{125, 125, 130, 255};
constexpr Rgba kBrick{160, 70, 50, 255};
constexpr Rgba kMortar{215, 200, 180, 255};
constexpr Rgba kWood{140, 90, 45, 255};
constexpr Rgba kRoof{90, 40, 110, 255};
constexpr Rgba kFlame{255, 200, 40, 255};
constexpr Rgba kSkin{230, 180, 140, 255};
constexpr Rgba kCloth{205, 205, 205, 255};  // light, so that a tint shows
constexpr Rgba kMetal{175, 180, 190, 255};
constexpr Rgba kHairColour{190, 190, 190, 255};
constexpr Rgba kGhostColour{235, 240, 255, 150};
}  // namespace

void PaintWorldObject(Canvas& c, PixelRect r, ObjectLook look, Rgba colour) {
    if (r.width <= 0 || r.height <= 0) return;
    const double cx = r.left + r.width / 2.0;
    const int bottom = r.top + r.height;
    switch (look) {
        case ObjectLook::kTree:
            FillRect(c, {int(cx) - r.width / 10, r.top + r.height / 2, std::max(3, r.width / 5), r.height / 2 - 2}, kBark);
            Ellipse(c, cx, r.top + r.height * 0.32, r.width * 0.46, r.height * 0.3, kLeaves);
            Ellipse(c, cx - r.width * 0.12, r.top + r.height * 0.26, r.width * 0.18, r.height * 0.1,
                    Blend(kLeaves, {255, 255, 255, 255}, 25));
            break;
        case ObjectLook::kRock:
            Ellipse(c, cx, bottom - r.height * 0.22, r.width * 0.45, r.height * 0.2, kStone);
            Ellipse(c, cx - r.width * 0.12, bottom - r.height * 0.3, r.width * 0.15, r.height * 0.06,
                    Blend(kStone, {255, 255, 255, 255}, 40));
            break;
        case ObjectLook::kWall:
            // A brick wall standing on the cell, its top face lighter.
            FillRect(c, {r.left, r.top + r.height / 3, r.width, r.height * 2 / 3}, kBrick);
            FillRect(c, {r.left, r.top + r.height / 5, r.width, r.height / 3 - r.height / 5}, Blend(kBrick, kMortar, 50));
            for (int y = r.top + r.height / 3; y < bottom; y += 8) {
                FillRect(c, {r.left, y, r.width, 1}, kMortar);
                for (int x = r.left + ((y / 8) % 2) * 8; x < r.left + r.width; x += 16) FillRect(c, {x, y, 1, 8}, kMortar);
            }
            break;
        case ObjectLook::kDoor:
            FillRect(c, {r.left + 2, r.top + r.height / 3, r.width - 4, r.height * 2 / 3}, Blend(kBrick, kMortar, 30));
            FillRect(c, {r.left + r.width / 4, r.top + r.height / 2, r.width / 2, r.height / 2}, kWood);
            Ellipse(c, r.left + r.width * 0.66, r.top + r.height * 0.75, 2, 2, kFlame);
            break;
        case ObjectLook::kTall:
            // An arch or a roof over the cell: a gable on two posts.
            FillRect(c, {r.left + 3, r.top + r.height / 3, 6, r.height * 2 / 3}, kWood);
            FillRect(c, {r.left + r.width - 9, r.top + r.height / 3, 6, r.height * 2 / 3}, kWood);
            for (int y = 0; y < r.height / 3; ++y) {
                const int half = r.width * y / std::max(1, r.height / 3) / 2;
                FillRect(c, {int(cx) - half, r.top + y, 2 * half, 1}, kRoof);
            }
            break;
        case ObjectLook::kTorch:
            FillRect(c, {int(cx) - 2, r.top + r.height / 3, 4, r.height * 2 / 3}, kWood);
            Ellipse(c, cx, r.top + r.height / 3, r.width * 0.18, r.height * 0.12, kFlame);
            Ellipse(c, cx, r.top + r.height / 3 + 2, r.width * 0.08, r.height * 0.06, {255, 255, 220, 255});
            break;
        case ObjectLook::kFurniture:
            FillRect(c, {r.left + r.width / 6, bottom - r.height / 2, r.width * 2 / 3, r.height / 2 - 2}, colour);
            FillRect(c, {r.left + r.width / 6, bottom - r.height / 2, r.width * 2 / 3, 3}, Blend(colour, {255, 255, 255, 255}, 40));
            break;
    }
}

void PaintCharacterLayer(Canvas& c, PixelRect r, LayerLook look, int direction, int frame) {
    if (r.width <= 0 || r.height <= 0) return;
    const double cx = r.left + r.width / 2.0;
    const double h = r.height, w = r.width;
    const double top = r.top;
    // The walking frames swing the legs and arms.
    const double swing = frame == 1 ? 4 : (frame == 2 ? -4 : 0);
    const double dir = direction * 3.14159265358979 / 4.0;
    const double faceX = std::sin(dir), faceY = -std::cos(dir);
    switch (look) {
        case LayerLook::kBody:
        case LayerLook::kGhost: {
            const Rgba colour = look == LayerLook::kGhost ? kGhostColour : kSkin;
            Ellipse(c, cx, top + h * 0.18, w * 0.14, h * 0.1, colour);                 // head
            FillRect(c, {int(cx - w * 0.16), int(top + h * 0.28), int(w * 0.32), int(h * 0.36)}, colour);  // trunk
            Line(c, cx - w * 0.08, top + h * 0.64, cx - w * 0.1 - swing, top + h * 0.95, 5, colour);
            Line(c, cx + w * 0.08, top + h * 0.64, cx + w * 0.1 + swing, top + h * 0.95, 5, colour);
            // The nose points where the figure faces.
            Ellipse(c, cx + faceX * w * 0.1, top + h * 0.18 + faceY * h * 0.05, 2, 2, {80, 40, 30, 255});
            break;
        }
        case LayerLook::kLegs:
            Line(c, cx - w * 0.08, top + h * 0.62, cx - w * 0.1 - swing, top + h * 0.93, 7, kCloth);
            Line(c, cx + w * 0.08, top + h * 0.62, cx + w * 0.1 + swing, top + h * 0.93, 7, kCloth);
            break;
        case LayerLook::kTorso:
            for (int y = 0; y < int(h * 0.38); ++y) {
                const int half = int(w * (0.17 + 0.06 * y / (h * 0.38)));
                FillRect(c, {int(cx) - half, int(top + h * 0.27) + y, 2 * half, 1}, kCloth);
            }
            FillRect(c, {int(cx) - 1, int(top + h * 0.3), 2, int(h * 0.3)}, Blend(kCloth, {0, 0, 0, 255}, 30));
            break;
        case LayerLook::kArms:
            Line(c, cx - w * 0.2, top + h * 0.3, cx - w * 0.26 + swing, top + h * 0.58, 5, kMetal);
            Line(c, cx + w * 0.2, top + h * 0.3, cx + w * 0.26 - swing, top + h * 0.58, 5, kMetal);
            break;
        case LayerLook::kHead:
            Ellipse(c, cx, top + h * 0.14, w * 0.17, h * 0.07, kMetal);
            FillRect(c, {int(cx - w * 0.17), int(top + h * 0.14), int(w * 0.34), 3}, Blend(kMetal, {0, 0, 0, 255}, 40));
            break;
        case LayerLook::kHair:
            Ellipse(c, cx, top + h * 0.12, w * 0.16, h * 0.06, kHairColour);
            FillRect(c, {int(cx - w * 0.16), int(top + h * 0.12), 4, int(h * 0.1)}, kHairColour);
            FillRect(c, {int(cx + w * 0.16) - 4, int(top + h * 0.12), 4, int(h * 0.1)}, kHairColour);
            break;
        case LayerLook::kShield:
            Ellipse(c, cx - w * 0.26, top + h * 0.46, w * 0.13, h * 0.13, kMetal);
            Ellipse(c, cx - w * 0.26, top + h * 0.46, w * 0.04, h * 0.04, Blend(kMetal, {0, 0, 0, 255}, 50));
            break;
        case LayerLook::kWeapon:
            Line(c, cx + w * 0.26, top + h * 0.6, cx + w * 0.42, top + h * 0.12, 3, kMetal);
            Line(c, cx + w * 0.2, top + h * 0.52, cx + w * 0.34, top + h * 0.56, 3, kWood);
            break;
        case LayerLook::kBack:
            FillRect(c, {int(cx - w * 0.24), int(top + h * 0.3), int(w * 0.06), int(h * 0.5)}, kCloth);
            FillRect(c, {int(cx + w * 0.18), int(top + h * 0.3), int(w * 0.06), int(h * 0.5)}, kCloth);
            break;
    }
}
