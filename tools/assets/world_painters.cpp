/*
 * Draws world objects, character layers, ground items and beasts into a rectangle of a canvas, out
 * of filled ellipses, rectangles and thick lines. Each of the four painters returns at once for an
 * empty rectangle, then places its parts mostly as fractions of the width and height, so that one
 * routine serves pictures of several sizes. Parts go down from back to front and later ones cover
 * earlier ones, so the order of the calls is part of the picture. The painters of characters and
 * beasts share FacingOf, which turns a direction into a step on the picture; the ground item
 * painter lays a shadow and hands the rest to a helper.
 */
#include "world_painters.h"

#include <algorithm>
#include <cmath>

namespace {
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
constexpr Rgba kShadow{0, 0, 0, 90};
constexpr Rgba kGold{230, 190, 40, 255};
constexpr Rgba kCutWood{210, 170, 110, 255};
constexpr Rgba kLeather{120, 75, 40, 255};
// Sack cloths: burlap, red, blue, orange, grey, purple.
constexpr Rgba kCloths[] = {{175, 145, 95, 255}, {160, 60, 50, 255},  {60, 90, 160, 255},
                            {200, 120, 40, 255}, {140, 140, 135, 255}, {120, 70, 140, 255}};

// Where a figure facing the direction (0 to 7: north, then clockwise) looks,
// as a step of length one on the picture: x to the right, y downwards.
struct Facing {
    double x, y;
};
Facing FacingOf(int direction) {
    // Pi to 15 digits, not std::numbers::pi: the stand-in pictures keep the
    // pixels they were first painted with.
    const double angle = direction * 3.14159265358979 / 4.0;
    // The cosine is negated because y grows downwards: direction 0 gives (0, -1), up the picture,
    // direction 2 gives (1, 0), to the right, and direction 3 about (0.71, 0.71), down and to the
    // right.
    return {std::sin(angle), -std::cos(angle)};
}

// Here and in the other ground helpers cx is the middle of the picture and bottom the line the
// thing stands on; heights are measured upwards from it.
void Sack(Canvas& c, double cx, double bottom, double w, double h, Rgba cloth) {
    const Rgba dark = Blend(cloth, {0, 0, 0, 255}, 35);
    // The dark ellipse is larger than the cloth painted over it and sits a little lower, so the
    // rim left showing is 0.03 h thick below but only 0.01 h above, which reads as shade.
    FillEllipse(c, cx, bottom - h * 0.24, w * 0.27, h * 0.22, dark);
    FillEllipse(c, cx, bottom - h * 0.25, w * 0.25, h * 0.2, cloth);
    FillEllipse(c, cx - w * 0.08, bottom - h * 0.32, w * 0.08, h * 0.06, Blend(cloth, {255, 255, 255, 255}, 30));
    FillEllipse(c, cx, bottom - h * 0.48, w * 0.1, h * 0.07, cloth);       // the neck
    FillRect(c, {int(cx - w * 0.11), int(bottom - h * 0.46), int(w * 0.22), 3}, dark);  // the tie
    FillEllipse(c, cx, bottom - h * 0.56, w * 0.06, h * 0.04, dark);       // the tuft above it
}

void Crate(Canvas& c, double cx, double bottom, double w, double h) {
    const int left = int(cx - w * 0.24), width = int(w * 0.48), top = int(bottom - h * 0.38);
    // Taken from the truncated bottom and top, not from h, so that the crate's lower edge lands
    // exactly on the ground line whatever the rounding.
    const int height = int(bottom) - top;
    FillRect(c, {left, top, width, height}, kWood);
    FillRect(c, {left, top, width, 4}, Blend(kWood, {255, 255, 255, 255}, 30));
    // Lines between the boards, a third of the height apart: a height of 30 gives lines at 10 and
    // 20, while 20 steps by 6 and gives lines at 6, 12 and 18.
    for (int y = top + height / 3; y < top + height; y += height / 3) FillRect(c, {left, y, width, 1}, Darker(kWood));
    OutlineRect(c, {left, top, width, height}, Darker(kWood));
    DrawLine(c, left + 2, top + 4, left + width - 3, top + height - 2, 2, Darker(kWood));  // the brace
}

void Coins(Canvas& c, double cx, double bottom, double w, double h) {
    FillEllipse(c, cx + w * 0.12, bottom - h * 0.26, w * 0.14, h * 0.16, kLeather);  // the pouch behind
    FillEllipse(c, cx + w * 0.12, bottom - h * 0.42, w * 0.06, h * 0.04, Darker(kLeather));
    const Rgba edge = Blend(kGold, {0, 0, 0, 255}, 35);
    // A pile of 4, 3, 2 and 1 coins, ten in all, from the ground up, so that each higher row
    // overlaps the one beneath it.
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4 - row; ++k) {
            // The half step per row sets each coin over the gap between two below. Row 0 runs from
            // cx - 0.16 w to cx + 0.17 w, and the single coin of row 3 comes out at cx + 0.005 w,
            // practically in the middle.
            const double x = cx - w * 0.16 + (k + row * 0.5) * w * 0.11, y = bottom - h * 0.06 - row * h * 0.07;
            FillEllipse(c, x, y, w * 0.07, h * 0.04, edge);
            // Smaller and one pixel higher than the dark disc, so the edge shows mainly underneath
            // and gives the coin thickness.
            FillEllipse(c, x, y - 1, w * 0.06, h * 0.03, kGold);
        }
}

void Logs(Canvas& c, double cx, double bottom, double w, double h) {
    const double length = w * 0.56, thick = h * 0.13;
    // Offsets of the three logs in painting order: two on the ground, shifted along their length
    // by 1.1 thicknesses from each other, then one raised by 0.9 of a thickness, which must come
    // last to lie on top of them.
    const double places[3][2] = {{-thick * 0.55, 0}, {thick * 0.55, 0}, {0, -thick * 0.9}};
    for (const auto& place : places) {
        const double y = bottom - thick * 0.6 + place[1], x = cx + place[0];
        FillRect(c, {int(x - length / 2), int(y - thick / 2), int(length), int(thick)}, kBark);
        FillRect(c, {int(x - length / 2), int(y - thick / 2), int(length), 2}, Blend(kBark, {255, 255, 255, 255}, 25));
        FillEllipse(c, x + length / 2, y, thick * 0.35, thick * 0.5, kCutWood);  // the cut end
        FillEllipse(c, x + length / 2, y, 1.5, 1.5, Darker(kCutWood));
    }
}

void Corpse(Canvas& c, double cx, double bottom, double w, double h) {
    constexpr Rgba kPale{200, 190, 180, 255};
    constexpr Rgba kTunic{90, 80, 110, 255};
    FillEllipse(c, cx, bottom - h * 0.08, w * 0.42, h * 0.09, {110, 20, 20, 200});  // what it lies in
    // The line the body lies along, with the legs to the left and the head to the right; the limbs
    // and the tunic are placed from it, not from the ground line.
    const double y = bottom - h * 0.13;
    DrawLine(c, cx - w * 0.4, y - 3, cx - w * 0.12, y - 2, 4, kPale);  // legs
    DrawLine(c, cx - w * 0.4, y + 2, cx - w * 0.12, y + 1, 4, kPale);
    FillRect(c, {int(cx - w * 0.14), int(y - h * 0.07), int(w * 0.3), int(h * 0.13)}, kTunic);
    DrawLine(c, cx + w * 0.02, y + h * 0.06, cx + w * 0.2, y + h * 0.09, 3, kPale);  // an arm flung out
    FillEllipse(c, cx + w * 0.25, y - 1, w * 0.08, h * 0.07, kPale);  // the head
}
}  // namespace

// The colour matters to kFurniture alone; the other looks use the fixed colours above.
void PaintWorldObject(Canvas& c, PixelRect r, ObjectLook look, Rgba colour) {
    if (r.width <= 0 || r.height <= 0) return;
    const double cx = r.left + r.width / 2.0;
    const int bottom = r.top + r.height;
    switch (look) {
        case ObjectLook::kTree:
            // The trunk starts at half the height, and the crown painted next reaches down to 0.62
            // of it, hiding the trunk's top. The minimum of 3 keeps a trunk visible on narrow
            // pictures: a width of 10 would otherwise give 2.
            FillRect(c, {int(cx) - r.width / 10, r.top + r.height / 2, std::max(3, r.width / 5), r.height / 2 - 2}, kBark);
            FillEllipse(c, cx, r.top + r.height * 0.32, r.width * 0.46, r.height * 0.3, kLeaves);
            FillEllipse(c, cx - r.width * 0.12, r.top + r.height * 0.26, r.width * 0.18, r.height * 0.1,
                    Blend(kLeaves, {255, 255, 255, 255}, 25));
            break;
        case ObjectLook::kRock:
            FillEllipse(c, cx, bottom - r.height * 0.22, r.width * 0.45, r.height * 0.2, kStone);
            FillEllipse(c, cx - r.width * 0.12, bottom - r.height * 0.3, r.width * 0.15, r.height * 0.06,
                    Blend(kStone, {255, 255, 255, 255}, 40));
            break;
        case ObjectLook::kWall:
            // A brick wall standing on the cell, its top face lighter.
            FillRect(c, {r.left, r.top + r.height / 3, r.width, r.height * 2 / 3}, kBrick);
            // The top face fills the band between a fifth and a third of the height, ending where
            // the front begins: at a height of 60 it covers rows 12 to 19 and the bricks start at
            // row 20.
            FillRect(c, {r.left, r.top + r.height / 5, r.width, r.height / 3 - r.height / 5}, Blend(kBrick, kMortar, 50));
            for (int y = r.top + r.height / 3; y < bottom; y += 8) {
                FillRect(c, {r.left, y, r.width, 1}, kMortar);
                // Upright joints stand 16 pixels apart and shift by 8 in every other course. The
                // parity comes from the row on the canvas: courses at y 20, 28 and 36 give 2, 3
                // and 4, so shifts of 0, 8 and 0.
                for (int x = r.left + ((y / 8) % 2) * 8; x < r.left + r.width; x += 16) FillRect(c, {x, y, 1, 8}, kMortar);
            }
            break;
        case ObjectLook::kDoor:
            FillRect(c, {r.left + 2, r.top + r.height / 3, r.width - 4, r.height * 2 / 3}, Blend(kBrick, kMortar, 30));
            FillRect(c, {r.left + r.width / 4, r.top + r.height / 2, r.width / 2, r.height / 2}, kWood);
            FillEllipse(c, r.left + r.width * 0.66, r.top + r.height * 0.75, 2, 2, kFlame);
            break;
        case ObjectLook::kTall:
            // An arch or a roof over the cell: a gable on two posts.
            FillRect(c, {r.left + 3, r.top + r.height / 3, 6, r.height * 2 / 3}, kWood);
            FillRect(c, {r.left + r.width - 9, r.top + r.height / 3, 6, r.height * 2 / 3}, kWood);
            for (int y = 0; y < r.height / 3; ++y) {
                // Half the gable's width on this row, growing from nothing at the ridge. It
                // multiplies before dividing to keep whole-number precision: at 64 by 90 the roof
                // has 30 rows, and row 15 gives 64 * 15 / 30 / 2 = 16, a strip 32 wide.
                const int half = r.width * y / std::max(1, r.height / 3) / 2;
                FillRect(c, {int(cx) - half, r.top + y, 2 * half, 1}, kRoof);
            }
            break;
        case ObjectLook::kTorch:
            FillRect(c, {int(cx) - 2, r.top + r.height / 3, 4, r.height * 2 / 3}, kWood);
            FillEllipse(c, cx, r.top + r.height / 3, r.width * 0.18, r.height * 0.12, kFlame);
            // A paler core inside the flame, two pixels lower so that more of the yellow shows
            // above it.
            FillEllipse(c, cx, r.top + r.height / 3 + 2, r.width * 0.08, r.height * 0.06, {255, 255, 220, 255});
            break;
        case ObjectLook::kFurniture:
            FillRect(c, {r.left + r.width / 6, bottom - r.height / 2, r.width * 2 / 3, r.height / 2 - 2}, colour);
            FillRect(c, {r.left + r.width / 6, bottom - r.height / 2, r.width * 2 / 3, 3}, Blend(colour, {255, 255, 255, 255}, 40));
            break;
    }
}

// Paints one layer by itself. All layers measure from the same centre and top, so they fit over
// each other only when drawn for rectangles of equal size and for the same frame. The direction
// shows in the body's nose and the boots' toes; the other layers look alike from all sides.
void PaintCharacterLayer(Canvas& c, PixelRect r, LayerLook look, int direction, int frame) {
    if (r.width <= 0 || r.height <= 0) return;
    const double cx = r.left + r.width / 2.0;
    const double h = r.height, w = r.width;
    const double top = r.top;
    // The tables cut one picture for frames 0 and 2 of the legs and the
    // feet, and for frames 0 and 1 of the metal arms: the walking frame (1)
    // steps with the legs, the stance (2, and the special bodies' 3) lifts
    // the arms, and each frame of a layer stays over the body of its pose.
    const double swing = frame == 1 ? 4 : 0;
    // In pixels, and negative because up is towards smaller y. It moves just the lower ends of the
    // arms, so the shoulders stay in place.
    const double lift = frame >= 2 ? -6 : 0;
    const auto [faceX, faceY] = FacingOf(direction);
    switch (look) {
        case LayerLook::kBody:
        case LayerLook::kGhost: {
            const Rgba colour = look == LayerLook::kGhost ? kGhostColour : kSkin;
            FillEllipse(c, cx, top + h * 0.18, w * 0.14, h * 0.1, colour);                 // head
            FillRect(c, {int(cx - w * 0.16), int(top + h * 0.28), int(w * 0.32), int(h * 0.36)}, colour);  // trunk
            // The swing spreads both feet outwards while the hips stay: at a width of 40 the feet
            // are 4 pixels from the middle, and 8 in frame 1. The legs and boots below repeat this
            // sum and must change together with it.
            DrawLine(c, cx - w * 0.08, top + h * 0.64, cx - w * 0.1 - swing, top + h * 0.95, 5, colour);
            DrawLine(c, cx + w * 0.08, top + h * 0.64, cx + w * 0.1 + swing, top + h * 0.95, 5, colour);
            // The nose points where the figure faces.
            FillEllipse(c, cx + faceX * w * 0.1, top + h * 0.18 + faceY * h * 0.05, 2, 2, {80, 40, 30, 255});
            break;
        }
        case LayerLook::kLegs:
            // Thicker than the body's leg, 7 against 5, so that the cloth covers it, and ending
            // 0.02 h higher, which leaves the foot showing.
            DrawLine(c, cx - w * 0.08, top + h * 0.62, cx - w * 0.1 - swing, top + h * 0.93, 7, kCloth);
            DrawLine(c, cx + w * 0.08, top + h * 0.62, cx + w * 0.1 + swing, top + h * 0.93, 7, kCloth);
            break;
        case LayerLook::kTorso:
            for (int y = 0; y < int(h * 0.38); ++y) {
                // The garment widens downwards, from 0.17 to nearly 0.23 of the width on each
                // side, and so stays outside the trunk's 0.16. At 50 by 50 the half width goes
                // from 8 on the first row to 11 on the last.
                const int half = int(w * (0.17 + 0.06 * y / (h * 0.38)));
                FillRect(c, {int(cx) - half, int(top + h * 0.27) + y, 2 * half, 1}, kCloth);
            }
            FillRect(c, {int(cx) - 1, int(top + h * 0.3), 2, int(h * 0.3)}, Blend(kCloth, {0, 0, 0, 255}, 30));
            break;
        case LayerLook::kArms:
            DrawLine(c, cx - w * 0.2, top + h * 0.3, cx - w * 0.26, top + h * 0.58 + lift, 5, kMetal);
            DrawLine(c, cx + w * 0.2, top + h * 0.3, cx + w * 0.26, top + h * 0.58 + lift, 5, kMetal);
            break;
        case LayerLook::kHead:
            // Wider than the head beneath, but ending at 0.21 h where the head goes on to 0.28 h,
            // so the lower face stays visible.
            FillEllipse(c, cx, top + h * 0.14, w * 0.17, h * 0.07, kMetal);
            FillRect(c, {int(cx - w * 0.17), int(top + h * 0.14), int(w * 0.34), 3}, Blend(kMetal, {0, 0, 0, 255}, 40));
            break;
        case LayerLook::kHair:
            FillEllipse(c, cx, top + h * 0.12, w * 0.16, h * 0.06, kHairColour);
            FillRect(c, {int(cx - w * 0.16), int(top + h * 0.12), 4, int(h * 0.1)}, kHairColour);
            // Moved in by its own 4 pixels so that its outer edge meets the edge of the hair,
            // mirroring the left lock.
            FillRect(c, {int(cx + w * 0.16) - 4, int(top + h * 0.12), 4, int(h * 0.1)}, kHairColour);
            break;
        case LayerLook::kShield:
            FillEllipse(c, cx - w * 0.26, top + h * 0.46, w * 0.13, h * 0.13, kMetal);
            FillEllipse(c, cx - w * 0.26, top + h * 0.46, w * 0.04, h * 0.04, Blend(kMetal, {0, 0, 0, 255}, 50));
            break;
        case LayerLook::kWeapon:
            DrawLine(c, cx + w * 0.26, top + h * 0.6, cx + w * 0.42, top + h * 0.12, 3, kMetal);
            DrawLine(c, cx + w * 0.2, top + h * 0.52, cx + w * 0.34, top + h * 0.56, 3, kWood);
            break;
        case LayerLook::kFeet:
            // A boot round the end of each leg, its toe towards where the
            // figure faces, its sole darker.
            for (const double side : {-1.0, 1.0}) {
                const double footX = cx + side * (w * 0.1 + swing);
                FillRect(c, {int(footX) - 4, int(top + h * 0.86), 8, int(h * 0.1)}, kCloth);
                // The toe follows the sideways part of the facing only: up to 2 pixels right for
                // direction 2 or left for direction 6, and centred for 0 and 4.
                FillEllipse(c, footX + faceX * 2, top + h * 0.96, 6, 2, kCloth);
                FillRect(c, {int(footX + faceX * 2) - 5, int(top + h * 0.96), 10, 2}, Blend(kCloth, {0, 0, 0, 255}, 35));
            }
            break;
    }
}

void PaintGroundItem(Canvas& c, PixelRect r, GroundLook look, int number) {
    if (r.width <= 0 || r.height <= 0) return;
    const double w = r.width, h = r.height, cx = r.left + w / 2.0, bottom = r.top + h - 3;
    FillEllipse(c, cx, bottom - 2, w * 0.34, h * 0.07, kShadow);
    switch (look) {
        case GroundLook::kGoods:
            // The number picks the variety: 8 leaves 2 when divided by 3 and gives a crate, while
            // 7 leaves 1 and gives a sack in cloth 7 % 6 = 1, the red one. It must not be
            // negative, since it indexes kCloths.
            if (number % 3 == 2) Crate(c, cx, bottom, w, h);
            else Sack(c, cx, bottom, w, h, kCloths[number % 6]);
            break;
        case GroundLook::kCoins: Coins(c, cx, bottom, w, h); break;
        case GroundLook::kLogs: Logs(c, cx, bottom, w, h); break;
        case GroundLook::kCorpse: Corpse(c, cx, bottom, w, h); break;
    }
}

void PaintBeast(Canvas& c, PixelRect r, Rgba colour, int direction, int frame) {
    if (r.width <= 0 || r.height <= 0) return;
    const double w = r.width, h = r.height, cx = r.left + w / 2.0, bottom = r.top + h - 2;
    const auto [faceX, faceY] = FacingOf(direction);
    // A walk swings the legs one way, then the other; a longer loop (the
    // six-picture ones) swings them wider as well.
    const double swing = (frame % 3 == 1 ? 1 : frame % 3 == 2 ? -1 : 0) * w * 0.05 + (frame / 3) * w * 0.03;
    const Rgba fur = Blend(colour, {90, 70, 50, 255}, 35);
    const Rgba dark = Darker(fur);
    const double bodyY = bottom - h * 0.34;
    // Seen from the side the body is long, seen from ahead or behind short.
    const double bodyRx = w * (0.16 + 0.18 * std::abs(faceX)), bodyRy = h * 0.15;
    FillEllipse(c, cx, bottom - 1, bodyRx + 3, h * 0.04, {0, 0, 0, 80});  // its shadow
    // The tail first, on the side away from the head.
    DrawLine(c, cx - faceX * bodyRx, bodyY - faceY * bodyRy, cx - faceX * (bodyRx + w * 0.1) - swing * 0.5,
         bodyY - faceY * bodyRy - h * 0.12, 3, dark);
    for (int leg = 0; leg < 4; ++leg) {
        const double along = (leg < 2 ? -0.6 : 0.6) * bodyRx, side = (leg % 2 == 0 ? -1 : 1) * bodyRx * 0.3;
        // Legs 0 and 3 step together and 1 and 2 the opposite way, as diagonal pairs. At a width
        // of 40 the swing for frames 0 to 5 is 0, 2, -2, 1.2, 3.2 and -0.8.
        const double step = (leg == 0 || leg == 3 ? swing : -swing);
        const double x = cx + along + side * 0.3;
        // Only the lower end moves. The upper end lies inside the body's ellipse, which is painted
        // afterwards and hides the joint.
        DrawLine(c, x, bodyY + bodyRy * 0.5, x + step, bottom - 2, 5, dark);
    }
    FillEllipse(c, cx, bodyY, bodyRx, bodyRy, fur);
    FillEllipse(c, cx - bodyRx * 0.3, bodyY - bodyRy * 0.45, bodyRx * 0.45, bodyRy * 0.3, Blend(fur, {255, 255, 255, 255}, 25));
    // The head stands out where the beast looks, higher than the body.
    const double headX = cx + faceX * (bodyRx + w * 0.04), headY = bodyY - h * 0.14 + faceY * h * 0.06;
    // Taken from the shorter side, so that the head doesn't stretch on a long or tall picture.
    const double headR = std::min(w, h) * 0.13;
    FillEllipse(c, headX - headR * 0.6, headY - headR * 0.9, headR * 0.35, headR * 0.45, dark);  // ears
    FillEllipse(c, headX + headR * 0.6, headY - headR * 0.9, headR * 0.35, headR * 0.45, dark);
    FillEllipse(c, headX, headY, headR, headR * 0.9, fur);
    // Eyes while it looks at the viewer or to a side; none from behind.
    if (faceY > -0.5) {
        const double eyeX = headX + faceX * headR * 0.4;
        // The gap between the eyes closes as the head turns: 0.7 of headR from ahead, and nothing
        // in full profile, where both fall on one spot and show as a single eye.
        FillEllipse(c, eyeX - headR * 0.35 * (1 - std::abs(faceX)), headY - headR * 0.1, 1.5, 1.5, {20, 20, 20, 255});
        FillEllipse(c, eyeX + headR * 0.35 * (1 - std::abs(faceX)), headY - headR * 0.1, 1.5, 1.5, {20, 20, 20, 255});
    }
}
