/*
 * Paints one item picture: a tile with an edge over the whole rectangle, then a glyph for the kind
 * of item on top. PaintItemPicture picks the tile, fits a square Pen inside the edge and hands it
 * to Glyph, which lays its shapes from back to front in coordinates from 0 to 1. ItemMainColour
 * and EntryAccent work out the two colours such a picture takes. Holes are painted in the tile's
 * own colour, not cut out, so the tile is drawn first and its fill travels along in the Pen.
 */
#include "item_painters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/tint_tables.h"

namespace {

// Every colour here is opaque, as the finished picture must leave no pixel transparent. The last
// three serve for lines, shading and highlights; OwnColour never returns them.
constexpr Rgba kSteel{180, 186, 196, 255};
constexpr Rgba kWood{140, 95, 50, 255};
constexpr Rgba kLeather{135, 85, 45, 255};
constexpr Rgba kGold{225, 185, 50, 255};
constexpr Rgba kCloth{200, 200, 204, 255};
constexpr Rgba kGlass{165, 205, 220, 255};
constexpr Rgba kBread{205, 150, 80, 255};
constexpr Rgba kScales{120, 150, 170, 255};
constexpr Rgba kLeaf{70, 150, 60, 255};
constexpr Rgba kParchment{235, 220, 170, 255};
constexpr Rgba kSacking{175, 145, 95, 255};
constexpr Rgba kInk{60, 45, 35, 255};
constexpr Rgba kShade{0, 0, 0, 255};
constexpr Rgba kLight{255, 248, 230, 255};

struct Tile {
    Rgba fill;
    Rgba edge;
};
// A button's tile takes a touch of the accent, so that two buttons differ
// even where a glyph leaves the tile bare.
Tile TileOf(ItemBackdrop backdrop, Rgba accent) {
    switch (backdrop) {
        // The slot tile ignores the accent, so in a slot only the glyph tells two entries apart.
        case ItemBackdrop::kSlot: return {{210, 196, 166, 255}, {120, 90, 60, 255}};
        case ItemBackdrop::kButton: return {Blend({226, 214, 188, 255}, accent, 15), {120, 90, 60, 255}};
        case ItemBackdrop::kWornButton: return {Blend({176, 58, 48, 255}, accent, 15), {96, 28, 22, 255}};
    }
    // Reached only by a value outside the three backdrops, since each case above returns.
    return {};
}

// Mixes towards black instead of using a fixed shade, so that soles, brims and creases follow the
// dye of the item.
Rgba Dark(Rgba c) { return Blend(c, kShade, 40); }

// Drawing in the unit square of the picture's inner area: (0, 0) its
// top-left, (1, 1) its bottom-right, so that one glyph serves every size.
struct Pen {
    Canvas& canvas;
    // In canvas pixels, and not always whole: in a rectangle 33 wide and 32 high the side is 24
    // and left lies 4.5 pixels in.
    double left, top, side;
    Rgba ground;  // the tile, for holes

    double X(double u) const { return left + u * side; }
    double Y(double v) const { return top + v * side; }
    // Rounds to the nearest pixel but never below 1, so thin lines survive in small pictures: 0.04
    // is 0.96 pixels at side 24 and 0.32 at side 8, and both give 1.
    int Thick(double t) const { return std::max(1, int(t * side + 0.5)); }
    void Rect(double u, double v, double w, double h, Rgba c) const {
        // The corner is cut down to a whole pixel while the size is rounded. With left 4 and side
        // 24, u 0.36 and w 0.28 give column 12 (from 12.64) and width 7 (from 6.72).
        FillRect(canvas, {int(X(u)), int(Y(v)), std::max(1, int(w * side + 0.5)), std::max(1, int(h * side + 0.5))}, c);
    }
    void Oval(double u, double v, double ru, double rv, Rgba c) const {
        // The lower bound keeps small marks from shrinking towards nothing: a radius of 0.05 at
        // side 8 would be 0.4 pixels.
        FillEllipse(canvas, X(u), Y(v), std::max(0.6, ru * side), std::max(0.6, rv * side), c);
    }
    void Stroke(double u0, double v0, double u1, double v1, double t, Rgba c) const {
        DrawLine(canvas, X(u0), Y(v0), X(u1), Y(v1), Thick(t), c);
    }
    // Rows from v0 to v1 centred on u, their half width going from h0 to h1.
    void Taper(double u, double v0, double h0, double v1, double h1, Rgba c) const {
        // Both end rows are drawn, so two tapers that share a v meet without a gap.
        const int first = int(Y(v0)), last = int(Y(v1));
        for (int y = first; y <= last; ++y) {
            // A taper squeezed into a single row keeps its starting width; the test also avoids a
            // division by zero.
            const double t = last > first ? double(y - first) / (last - first) : 0;
            const double half = (h0 + (h1 - h0) * t) * side;
            // At least one pixel wide, so a point stays visible. The hat at side 24 goes from a
            // half width of 0.72, drawn 1 pixel wide, to 6.24, drawn 12 wide.
            FillRect(canvas, {int(X(u) - half + 0.5), y, std::max(1, int(2 * half + 0.5)), 1}, c);
        }
    }
    // Dots of the thickness along the curve (u(t), v(t)), t from 0 to 1.
    template <typename Curve>
    void Along(Curve curve, double t, Rgba c) const {
        // Two steps per pixel of the side keep neighbouring dots touching on the curves used here,
        // which move less than a pixel per step. A longer or steeper curve would need more steps.
        const int steps = std::max(8, int(side * 2));
        for (int i = 0; i <= steps; ++i) {
            const auto [u, v] = curve(double(i) / steps);
            // Moved back by half the thickness, so that the square dot sits around the curve's
            // point.
            FillRect(canvas, {int(X(u)) - Thick(t) / 2, int(Y(v)) - Thick(t) / 2, Thick(t), Thick(t)}, c);
        }
    }
};

constexpr double kPi = 3.14159265358979;

// Later shapes cover earlier ones, so the order within a case matters: the body in main, then
// holes in the ground colour, then the accent's marks, which a later hole could erase. There is no
// default; a new look needs a case here, or its tile stays bare.
void Glyph(const Pen& p, ItemLook look, Rgba main, Rgba accent) {
    switch (look) {
        case ItemLook::kBlade:
            p.Stroke(0.84, 0.1, 0.36, 0.58, 0.15, main);
            p.Stroke(0.84, 0.1, 0.5, 0.44, 0.04, kLight);  // the edge catching the light
            p.Stroke(0.22, 0.46, 0.5, 0.74, 0.1, accent);  // the guard
            p.Stroke(0.34, 0.62, 0.16, 0.8, 0.1, kWood);
            p.Oval(0.13, 0.84, 0.07, 0.07, accent);
            break;
        case ItemLook::kAxe:
            p.Stroke(0.22, 0.92, 0.62, 0.14, 0.09, kWood);
            p.Oval(0.62, 0.3, 0.24, 0.17, main);
            p.Oval(0.44, 0.3, 0.08, 0.12, p.ground);  // the beard's curve
            p.Oval(0.42, 0.58, 0.06, 0.06, accent);
            break;
        case ItemLook::kBlunt:
            p.Stroke(0.22, 0.92, 0.58, 0.38, 0.1, kWood);
            p.Oval(0.64, 0.3, 0.22, 0.2, main);
            p.Oval(0.58, 0.24, 0.07, 0.06, kLight);
            p.Oval(0.34, 0.74, 0.07, 0.07, accent);
            break;
        case ItemLook::kPolearm:
            p.Stroke(0.14, 0.96, 0.76, 0.16, 0.07, kWood);
            p.Stroke(0.7, 0.24, 0.9, 0.02, 0.14, main);
            p.Oval(0.62, 0.36, 0.07, 0.07, accent);
            break;
        case ItemLook::kBow:
            // The sine is 0 at both ends and 1 in the middle, so the bow runs from (0.3, 0.06)
            // through (0.72, 0.5) to (0.3, 0.94). The string joins those ends and the grip sits on
            // the middle; change them together.
            p.Along([](double t) { return std::pair{0.3 + 0.42 * std::sin(kPi * t), 0.06 + 0.88 * t}; }, 0.09, main);
            p.Stroke(0.3, 0.06, 0.3, 0.94, 0.03, kLight);  // the string
            p.Oval(0.72, 0.5, 0.06, 0.09, accent);        // the grip
            break;
        case ItemLook::kTool:
            p.Stroke(0.2, 0.86, 0.62, 0.36, 0.1, kWood);
            p.Oval(0.68, 0.3, 0.2, 0.2, main);
            p.Oval(0.68, 0.3, 0.08, 0.08, p.ground);
            p.Oval(0.3, 0.74, 0.07, 0.07, accent);
            break;
        case ItemLook::kHelmet:
            p.Oval(0.5, 0.56, 0.36, 0.4, main);
            // Wipes the lower part of the oval, leaving a dome. The brim has to follow, as it
            // straddles the cut at 0.64, and so does the nasal, which hangs below it.
            p.Rect(0.0, 0.64, 1.0, 0.36, p.ground);
            p.Rect(0.12, 0.58, 0.76, 0.1, Dark(main));  // the brim
            p.Stroke(0.5, 0.6, 0.5, 0.86, 0.08, main);   // the nasal
            p.Oval(0.5, 0.13, 0.09, 0.09, accent);       // the crest
            break;
        case ItemLook::kHat:
            p.Taper(0.5, 0.06, 0.03, 0.72, 0.26, main);
            p.Oval(0.5, 0.76, 0.44, 0.1, Dark(main));
            p.Rect(0.27, 0.6, 0.46, 0.08, accent);  // the band
            break;
        case ItemLook::kCrown:
            for (double u : {0.22, 0.5, 0.78}) p.Taper(u, 0.2, 0.02, 0.54, 0.12, main);
            // Starts at 0.5, above the 0.54 where the spikes end, so that they grow out of the
            // band without a seam.
            p.Rect(0.14, 0.5, 0.72, 0.26, main);
            for (double u : {0.3, 0.5, 0.7}) p.Oval(u, 0.63, 0.06, 0.06, accent);
            break;
        case ItemLook::kBreastplate:
            p.Taper(0.5, 0.14, 0.34, 0.88, 0.24, main);
            p.Oval(0.5, 0.14, 0.13, 0.09, p.ground);       // the neck
            p.Stroke(0.5, 0.28, 0.5, 0.8, 0.04, Dark(main));
            for (double u : {0.32, 0.68}) p.Oval(u, 0.34, 0.05, 0.05, accent);  // the rivets
            break;
        case ItemLook::kShirt:
            p.Rect(0.3, 0.2, 0.4, 0.68, main);
            p.Stroke(0.32, 0.24, 0.1, 0.56, 0.16, main);  // the sleeves
            p.Stroke(0.68, 0.24, 0.9, 0.56, 0.16, main);
            p.Oval(0.5, 0.2, 0.1, 0.07, p.ground);
            p.Rect(0.36, 0.26, 0.28, 0.06, accent);  // the collar's trim
            break;
        case ItemLook::kRobe:
            p.Taper(0.5, 0.1, 0.15, 0.94, 0.36, main);
            p.Stroke(0.38, 0.16, 0.12, 0.5, 0.14, main);
            p.Stroke(0.62, 0.16, 0.88, 0.5, 0.14, main);
            p.Oval(0.5, 0.1, 0.08, 0.05, p.ground);
            p.Rect(0.3, 0.44, 0.4, 0.07, accent);  // the sash
            break;
        case ItemLook::kLegs:
            p.Rect(0.26, 0.08, 0.48, 0.16, main);
            p.Stroke(0.36, 0.18, 0.3, 0.92, 0.2, main);
            p.Stroke(0.64, 0.18, 0.7, 0.92, 0.2, main);
            p.Rect(0.26, 0.08, 0.48, 0.06, accent);  // the waistband
            break;
        case ItemLook::kShield:
            p.Taper(0.5, 0.1, 0.36, 0.46, 0.36, main);
            // Takes over at the row and half width where the straight upper part ends, then
            // narrows to the tip.
            p.Taper(0.5, 0.46, 0.36, 0.94, 0.03, main);
            p.Stroke(0.5, 0.14, 0.5, 0.86, 0.04, Dark(main));
            p.Oval(0.5, 0.42, 0.12, 0.12, accent);  // the boss
            break;
        case ItemLook::kBoots:
            // Each boot is placed by its left edge, and both toes point right.
            for (double u : {0.14, 0.54}) {
                p.Rect(u, 0.16, 0.2, 0.6, main);
                p.Oval(u + 0.16, 0.8, 0.18, 0.1, main);
                p.Rect(u, 0.86, 0.36, 0.06, Dark(main));  // the sole
                p.Rect(u, 0.16, 0.2, 0.07, accent);      // the cuff
            }
            break;
        case ItemLook::kArms:
            // Mirrors one arm about the middle: the shoulders at 0.3 and 0.7, the elbows at 0.2
            // and 0.8, the wrists at 0.34 and 0.66.
            for (double side : {-1.0, 1.0}) {
                p.Stroke(0.5 + side * 0.2, 0.1, 0.5 + side * 0.3, 0.5, 0.16, main);
                p.Stroke(0.5 + side * 0.3, 0.5, 0.5 + side * 0.16, 0.88, 0.16, main);
                p.Oval(0.5 + side * 0.3, 0.5, 0.07, 0.07, accent);  // the elbow's cop
            }
            break;
        case ItemLook::kGloves:
            p.Oval(0.5, 0.56, 0.22, 0.22, main);
            for (double u : {0.34, 0.45, 0.56, 0.67}) p.Stroke(u, 0.5, u, 0.14, 0.09, main);
            p.Stroke(0.3, 0.62, 0.12, 0.4, 0.1, main);  // the thumb
            p.Rect(0.3, 0.78, 0.4, 0.14, accent);       // the cuff
            break;
        case ItemLook::kRing:
            p.Oval(0.5, 0.6, 0.32, 0.32, main);
            // Leaves a band 0.13 wide, about 3 pixels at side 24. The stone comes after it, since
            // it overlaps the band's top.
            p.Oval(0.5, 0.6, 0.19, 0.19, p.ground);
            p.Oval(0.5, 0.24, 0.15, 0.13, accent);  // the stone
            p.Oval(0.46, 0.21, 0.05, 0.04, kLight);
            break;
        case ItemLook::kNecklace:
            // The chain hangs from 0.1 at its ends to 0.6 in the middle, just inside the pendant's
            // top at 0.58.
            p.Along([](double t) { return std::pair{0.18 + 0.64 * t, 0.1 + 0.5 * std::sin(kPi * t)}; }, 0.06, main);
            p.Oval(0.5, 0.74, 0.14, 0.16, accent);  // the pendant
            break;
        case ItemLook::kBelt:
            p.Rect(0.02, 0.4, 0.96, 0.2, main);
            p.Rect(0.38, 0.3, 0.26, 0.4, accent);  // the buckle
            p.Rect(0.45, 0.38, 0.12, 0.24, p.ground);
            break;
        case ItemLook::kMount:  // a horseshoe
            // The angle runs from -0.1 to 1.1 times pi, a little past a half circle at either end.
            // The arc thus starts at about (0.2, 0.39), dips to (0.5, 0.86) and rises again, open
            // at the top.
            p.Along([](double t) { return std::pair{0.5 - 0.32 * std::cos(kPi * t * 1.2 - 0.1 * kPi), 0.5 + 0.36 * std::sin(kPi * t * 1.2 - 0.1 * kPi)}; },
                    0.16, main);
            for (double u : {0.26, 0.74}) p.Oval(u, 0.5, 0.04, 0.04, accent);
            break;
        case ItemLook::kBottle:
            p.Oval(0.5, 0.64, 0.3, 0.3, main);
            p.Rect(0.4, 0.16, 0.2, 0.3, main);
            // Smaller than the belly and set lower, so that a rim of glass stays visible around
            // the liquid.
            p.Oval(0.5, 0.7, 0.24, 0.2, accent);  // what it holds
            p.Rect(0.38, 0.06, 0.24, 0.12, kWood);  // the cork
            p.Oval(0.38, 0.56, 0.05, 0.08, kLight);
            break;
        case ItemLook::kFood:
            p.Oval(0.44, 0.62, 0.4, 0.26, main);
            p.Oval(0.44, 0.56, 0.32, 0.16, Blend(main, kLight, 30));
            for (double u : {0.28, 0.44, 0.6}) p.Stroke(u - 0.05, 0.64, u + 0.05, 0.5, 0.05, Dark(main));
            p.Oval(0.8, 0.3, 0.15, 0.15, accent);  // an apple beside the loaf
            break;
        case ItemLook::kFish:
            p.Oval(0.44, 0.5, 0.34, 0.2, main);
            p.Stroke(0.74, 0.5, 0.94, 0.28, 0.12, main);
            p.Stroke(0.74, 0.5, 0.94, 0.72, 0.12, main);
            p.Oval(0.24, 0.46, 0.05, 0.05, kInk);
            p.Stroke(0.4, 0.32, 0.56, 0.24, 0.08, accent);  // the fin
            break;
        case ItemLook::kHerb:
            p.Stroke(0.5, 0.96, 0.5, 0.26, 0.06, Dark(main));
            p.Oval(0.32, 0.62, 0.17, 0.09, main);
            p.Oval(0.68, 0.46, 0.17, 0.09, main);
            p.Oval(0.38, 0.34, 0.13, 0.07, main);
            p.Oval(0.5, 0.16, 0.11, 0.11, accent);  // the flower
            break;
        case ItemLook::kScroll:
            p.Rect(0.22, 0.18, 0.56, 0.64, main);
            p.Oval(0.5, 0.18, 0.34, 0.08, Dark(main));
            p.Oval(0.5, 0.82, 0.34, 0.08, Dark(main));
            for (double v : {0.34, 0.46, 0.58}) p.Stroke(0.3, v, 0.66, v, 0.03, kInk);
            p.Oval(0.64, 0.68, 0.09, 0.09, accent);  // the seal
            break;
        case ItemLook::kGem:
            // The whole stone takes the accent and main goes unused, so a gem's picture does not
            // show its item's colour index.
            p.Taper(0.5, 0.12, 0.04, 0.4, 0.36, accent);
            p.Taper(0.5, 0.4, 0.36, 0.9, 0.02, accent);
            p.Stroke(0.36, 0.3, 0.46, 0.22, 0.05, kLight);
            break;
        case ItemLook::kGoods:
            p.Oval(0.5, 0.64, 0.34, 0.3, main);
            p.Oval(0.5, 0.3, 0.13, 0.09, main);
            p.Rect(0.36, 0.34, 0.28, 0.07, accent);  // the tie
            p.Oval(0.38, 0.58, 0.08, 0.1, Blend(main, kLight, 30));
            break;
    }
}

Rgba OwnColour(ItemLook look) {
    switch (look) {
        case ItemLook::kBlade: case ItemLook::kAxe: case ItemLook::kBlunt: case ItemLook::kPolearm: case ItemLook::kTool:
        case ItemLook::kHelmet: case ItemLook::kBreastplate: case ItemLook::kShield: case ItemLook::kArms:
        case ItemLook::kGloves: case ItemLook::kMount:
            return kSteel;
        case ItemLook::kBow: return kWood;
        case ItemLook::kBoots: case ItemLook::kBelt: return kLeather;
        case ItemLook::kCrown: case ItemLook::kRing: case ItemLook::kNecklace: return kGold;
        case ItemLook::kBottle: return kGlass;
        case ItemLook::kFood: return kBread;
        case ItemLook::kFish: return kScales;
        case ItemLook::kHerb: return kLeaf;
        case ItemLook::kScroll: return kParchment;
        case ItemLook::kGoods: return kSacking;
        // The gem lands here too, without effect, as its glyph does not draw with main.
        default: return kCloth;  // clothes and hats
    }
}

// Clamped before the conversion, because a float outside the range of uint8_t has no defined
// result there. 215 times 1.3 is 279.5 and becomes 255; 215 times 0.5 is 107.5 and becomes 107.
uint8_t Scaled(uint8_t value, float by) { return uint8_t(std::clamp(value * by, 0.0f, 255.0f)); }

}  // namespace

// 47 shares no factor with 360, so the multiples meet every whole degree before one repeats:
// entries 0, 1 and 2 stand at 0, 47 and 94, and entry 8, at 376, comes to 16 past the full turn.
Rgba EntryAccent(int entry) { return HueColour(entry * 47); }

Rgba ItemMainColour(ItemLook look, int colour) {
    // Only undyed items show their material; with a preset, a blade and a shirt come out in the
    // same colour.
    if (!HasTintPreset(colour)) return OwnColour(look);
    // Below full white, which leaves a tint factor room up to about 1.18 before a channel is cut
    // off at 255.
    constexpr Rgba kDyed{215, 215, 215, 255};
    const TintColour tint = TintPreset(colour);
    return {Scaled(kDyed.r, tint.r), Scaled(kDyed.g, tint.g), Scaled(kDyed.b, tint.b), 255};
}

void PaintItemPicture(Canvas& canvas, PixelRect rect, ItemLook look, ItemColours colours, ItemBackdrop backdrop) {
    // An empty rectangle draws nothing, not even an edge.
    if (rect.width <= 0 || rect.height <= 0) return;
    const Tile tile = TileOf(backdrop, colours.accent);
    FillRect(canvas, rect, tile.fill);
    OutlineRect(canvas, rect, tile.edge);
    // The glyph in the largest square inside the edge, with a margin that
    // grows with the picture.
    const int margin = std::min(rect.width, rect.height) >= 24 ? 4 : 1;
    // The margin comes off both sides: 32 by 32 leaves a side of 24, while 40 by 20 has the small
    // margin and leaves 18.
    const double side = std::min(rect.width, rect.height) - 2 * margin;
    // Centres the square along the longer side too; in the 40 by 20 case it starts 11 pixels in
    // and 1 down.
    const Pen pen{canvas, rect.left + (rect.width - side) / 2.0, rect.top + (rect.height - side) / 2.0, side, tile.fill};
    // The worn picture's glyph is lit as well, so that it differs from the
    // unworn one's wherever the glyph lies, not only on the tile.
    const bool worn = backdrop == ItemBackdrop::kWornButton;
    // Only main and accent are lit. The ground stays as it is, or the holes would stand out from
    // the tile.
    const auto lit = [worn](Rgba c) { return worn ? Blend(c, kLight, 35) : c; };
    Glyph(pen, look, lit(colours.main), lit(colours.accent));
}
