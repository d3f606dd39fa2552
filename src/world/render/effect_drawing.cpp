/*
 * Turns one effect request into shapes appended to an EffectShapes list. DrawEffect sets up and
 * advances the request's slot, then passes it by effect type to one drawer: sheet frames, flames,
 * ring, glow, bolts, swarm or sparks. It returns the range of shapes added. Most variation comes
 * from numbers drawn from the slot's seed, and each draw advances it, so adding, removing or
 * reordering draws changes everything that follows.
 */
#include "world/render/effect_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "data/sprite_frames.h"
#include "world/render/effect_flame.h"
#include "world/render/effect_swarm.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

struct PictureSheet {
    int32_t picture;
    TextureSheetId sheet;
    // A ceiling: GetSpriteSheetEffect takes the smaller of this and the frame strip's own count.
    int32_t frames;
};
// Found by equality, so the order is free, and a picture's number need not match its sheet's: 4999
// lies on SHEET_FX9800.
constexpr PictureSheet kPictureSheets[] = {
    {4100, SHEET_FX4100, 23}, {4110, SHEET_FX4110, 16}, {4130, SHEET_FX4130, 19}, {4140, SHEET_FX4140, 14},
    {4200, SHEET_FX4200, 9},  {4240, SHEET_FX4240, 7},  {4300, SHEET_FX4300, 12}, {4340, SHEET_FX4340, 3},
    {4400, SHEET_FX4400, 12}, {4500, SHEET_FX4500, 12}, {4540, SHEET_FX4540, 6},  {4640, SHEET_FX4640, 7},
    {4700, SHEET_FX4700, 20}, {4800, SHEET_FX4800, 12}, {4900, SHEET_FX4900, 21}, {4999, SHEET_FX9800, 1},
    {5000, SHEET_FX5000, 30},
};

// Where a sprite-sheet type is anchored.
enum class Anchor : uint8_t { kCellCorner, kTargetPoint };
// kFixed uses the row's colour; the other two replace it with one chosen from the slot's frame or
// seed.
enum class Tint : uint8_t { kFixed, kFlicker, kDark };

struct SheetEffectRow {
    uint8_t type;
    int32_t picture;
    Anchor anchor;
    // Not used with kCellCorner, which takes the target cell's corner as it is.
    int32_t dx;  // added to the target point
    int32_t dy;
    Tint tint;
    sf::Color colour;
    // In percent. It replaces the alpha of the colour, which DrawEffectFrame does not read.
    int32_t opacity;
};

// The colours are defined ahead of kSheetEffects, which copies them: objects like these are
// initialised in order of definition.
const sf::Color kGold(245, 215, 51);
const sf::Color kIce(51, 215, 245);
const sf::Color kWhite(255, 255, 255);
// A type needs more than a row here: IsSpriteSheetEffect must accept it and its frame limit must
// be above 0, or nothing is drawn.
const SheetEffectRow kSheetEffects[] = {
    {101, 4700, Anchor::kCellCorner, 0, 0, Tint::kFixed, kGold, 100},
    {176, 4700, Anchor::kCellCorner, 0, 0, Tint::kFixed, kIce, 100},
    {111, 4700, Anchor::kTargetPoint, 0, 14, Tint::kFixed, kGold, 100},
    {186, 4700, Anchor::kTargetPoint, 0, 14, Tint::kFixed, kIce, 100},
    {112, 4200, Anchor::kTargetPoint, 0, 0, Tint::kFixed, kGold, 100},
    {113, 4800, Anchor::kCellCorner, 0, 0, Tint::kFlicker, kWhite, 100},
    {163, 4800, Anchor::kCellCorner, 0, 0, Tint::kFlicker, kWhite, 100},
    {123, 4800, Anchor::kTargetPoint, 0, 0, Tint::kFlicker, kWhite, 100},
    {173, 4800, Anchor::kTargetPoint, 0, 0, Tint::kFlicker, kWhite, 100},
    {124, 4300, Anchor::kTargetPoint, 0, 0, Tint::kFixed, kWhite, 100},
    {125, 4400, Anchor::kTargetPoint, 0, 0, Tint::kFixed, kGold, 100},
    {126, 4500, Anchor::kTargetPoint, 0, 0, Tint::kFixed, kGold, 100},
    {127, 4140, Anchor::kTargetPoint, 0, -15, Tint::kFixed, sf::Color(252, 189, 253), 100},
    {128, 5000, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(223, 69, 66), 100},
    {129, 5000, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(203, 160, 252), 100},
    {141, 5000, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(203, 160, 252), 100},
    {130, 5000, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(132, 165, 49), 100},
    {131, 5000, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(253, 155, 34), 100},
    {132, 5000, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(229, 252, 146), 100},
    {133, 4100, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(255, 252, 174), 70},
    {134, 4130, Anchor::kTargetPoint, 0, 0, Tint::kFixed, kGold, 100},
    {175, 4130, Anchor::kTargetPoint, 0, 0, Tint::kFixed, kIce, 100},
    {135, 4900, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(136, 248, 255), 100},
    {136, 4900, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(237, 176, 49), 100},
    {137, 4240, Anchor::kTargetPoint, 0, 0, Tint::kFixed, sf::Color(110, 255, 124), 100},
    {138, 4540, Anchor::kTargetPoint, 3, 15, Tint::kFixed, sf::Color(255, 234, 237), 100},
    {139, 4640, Anchor::kTargetPoint, 0, -30, Tint::kFixed, sf::Color(196, 202, 254), 100},
    {140, 4999, Anchor::kTargetPoint, 0, 20, Tint::kFixed, sf::Color(124, 124, 124), 100},
    {152, 4800, Anchor::kCellCorner, 0, 0, Tint::kDark, kWhite, 100},
    {162, 4800, Anchor::kTargetPoint, 0, 0, Tint::kDark, kWhite, 100},
};
// Type 139's second picture, three frames cycling.
constexpr int32_t kSparkPicture = 4340;
constexpr int32_t kSparkFrames = 3;

const SheetEffectRow* FindSheetEffect(uint8_t type) {
    for (const SheetEffectRow& row : kSheetEffects)
        if (row.type == type) return &row;
    return nullptr;
}

// From frame 1 on the frame alone sets the colour, so frame 3 is always the blue one and even
// frames are white. Only frame 0 draws a number, 0 to 10, and so only then does the seed advance.
sf::Color FlickerColour(EffectSlot& slot) {
    const uint32_t v = slot.frame != 0 ? static_cast<uint32_t>(slot.frame) : NextEffectNumber(slot.seed) % 11;
    switch (v) {
        case 1:
        case 7: return {225, 92, 84};
        case 3:
        case 9: return {106, 114, 227};
        case 5: return {138, 225, 108};
        default: return kWhite;
    }
}

// Draws a number on every call: each of the three dark tints has two of the seven remainders and
// black has one.
sf::Color DarkColour(EffectSlot& slot) {
    switch (NextEffectNumber(slot.seed) % 7) {
        case 0:
        case 1: return {19, 0, 38};
        case 2:
        case 3: return {38, 0, 38};
        case 4:
        case 5: return {0, 0, 38};
        default: return {0, 0, 0};
    }
}

void DrawSpriteSheetEffect(EffectShapes& out, const EffectDrawRequest& request, EffectSlot& slot) {
    const int32_t limit = EffectFrameLimits()[request.effectType];
    if (limit <= 0) return;
    const SheetEffectRow* row = FindSheetEffect(request.effectType);
    if (row == nullptr) return;
    int32_t x = request.targetX + row->dx, y = request.targetY + row->dy;
    // Replaces the target point and the row's offset. DrawEffectFrame centres the picture on
    // whatever point it gets, so here its middle lies on the cell's corner.
    if (row->anchor == Anchor::kCellCorner) {
        x = request.targetGeometry.x;
        y = request.targetGeometry.y;
    }
    sf::Color colour = row->colour;
    if (row->tint == Tint::kFlicker) colour = FlickerColour(slot);
    if (row->tint == Tint::kDark) colour = DarkColour(slot);
    const auto slotNumber = static_cast<int16_t>(request.slot);
    DrawEffectFrame(out, slotNumber, row->picture, limit, slot.frame, x, y, colour, row->opacity);
    // Loops over its own three frames while the main picture runs on: slot frame 7 shows spark
    // frame 1. It is placed from the target point, not from the row's offset.
    if (request.effectType == 139)
        DrawEffectFrame(out, slotNumber, kSparkPicture, kSparkFrames, slot.frame % kSparkFrames, request.targetX - 5,
                        request.targetY - 25, colour, row->opacity);
}

// ---- Glow pulse --------------------------------------------------------------

void DrawGlowDisc(EffectShapes& out, int16_t slot, float cx, float cy, float radius, sf::Color colour) {
    if (radius <= 1 || colour.a == 0) return;
    constexpr int kTriangles = 72;
    // The same colour with alpha 0, so that the disc fades out towards its rim without darkening.
    const sf::Color rim(colour.r, colour.g, colour.b, 0);
    BeginEffectShape(out, EffectPiece::kGlowDisc, sf::Triangles, true, slot);
    // Separate triangles of 5 degrees each, all meeting in the centre; the last one ends at the
    // full circle and closes the disc.
    for (int i = 0; i < kTriangles; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kTriangles;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / kTriangles;
        AddShapeVertex(out, cx, cy, colour);
        AddShapeVertex(out, cx + std::cos(a0) * radius, cy + std::sin(a0) * radius, rim);
        AddShapeVertex(out, cx + std::cos(a1) * radius, cy + std::sin(a1) * radius, rim);
    }
}

// Drops the fraction before clamping. The limit must not pass 255, or the cast to a byte would
// wrap.
uint8_t ClampAlpha(double value, int limit) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(value), 0, limit));
}

void DrawGlowPulse(EffectShapes& out, const EffectDrawRequest& request, EffectSlot& slot) {
    // A cycle of five frames in which the radius grows from 25 to 125 while the intensity falls
    // from 150 to 75.
    constexpr float kRadius[5] = {25, 50, 75, 100, 125};
    constexpr double kIntensity[5] = {150, 150, 125, 100, 75};
    const auto k = static_cast<std::size_t>(slot.frame % 5);
    // A factor from 0.88 to 1.12. One number serves all three discs, so they flicker together.
    const double f = static_cast<double>(NextEffectNumber(slot.seed) % 25 + 88) / 100;
    const double intensity = kIntensity[k];
    const bool orange = request.effectType == 92;
    const sf::Color outerRgb = orange ? sf::Color(255, 135, 70) : sf::Color(95, 145, 255);
    const sf::Color innerRgb = orange ? sf::Color(255, 220, 155) : sf::Color(210, 230, 255);
    // At the highest intensity, 150, and factor 1.12 the three alphas are 36, 60 and 30, below
    // their limits.
    const sf::Color outer(outerRgb.r, outerRgb.g, outerRgb.b, ClampAlpha(intensity * 0.22 * f, 90));
    const sf::Color middle(outerRgb.r, outerRgb.g, outerRgb.b, ClampAlpha(intensity * 0.36 * f, 130));
    const sf::Color inner(innerRgb.r, innerRgb.g, innerRgb.b, ClampAlpha(intensity * 0.18 * f, 80));
    const auto x = static_cast<float>(request.targetX), y = static_cast<float>(request.targetY);
    const auto s = static_cast<int16_t>(request.slot);
    const float r = kRadius[k];
    // From the widest disc to the smallest, all on one centre, so the middle of the glow is
    // covered three times.
    DrawGlowDisc(out, s, x, y, r, outer);
    DrawGlowDisc(out, s, x, y, r * 0.55f, middle);
    DrawGlowDisc(out, s, x, y, r * 0.22f, inner);
}

// ---- Ring --------------------------------------------------------------------

void DrawRing(EffectShapes& out, const EffectDrawRequest& request, const EffectSlot& slot) {
    float cx = static_cast<float>(request.sourceX), cy = static_cast<float>(request.sourceY);
    const EffectRect& feet = request.sourceRect;
    // A creature with a usable rectangle moves the ring from the source point to its feet: centred
    // across it and 30 above its bottom edge.
    if (request.sourceHasCreature && feet.w > 0 && feet.h > 0) {
        cx = static_cast<float>(feet.x + feet.w / 2);
        cy = static_cast<float>(feet.y + feet.h - 30);
    }
    constexpr float kScale[5] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    constexpr uint8_t kAlpha[5] = {155, 145, 130, 115, 95};
    constexpr uint8_t kMostAlpha = 70;
    const auto k = static_cast<std::size_t>(slot.frame % 5);
    const sf::Color colour(255, 174, 92, std::min(kAlpha[k], kMostAlpha));
    // Twice as wide as high. Frame 0 gives radii of 18.75 and 9.375; frames 3 and 4 both give 75
    // and 37.5.
    const float rx = std::max(150 * kScale[k] * 0.5f, 1.0f), ry = std::max(75 * kScale[k] * 0.5f, 1.0f);
    const float outerX = rx + 2, outerY = ry + 1;
    // The band is 7 wide at the sides and 3.85 at the top and bottom. The lower bound of 1 keeps
    // the hole from closing or turning inside out.
    const float innerX = std::max(rx + 2 - 7, 1.0f), innerY = std::max(ry + 1 - 3.85f, 1.0f);
    BeginEffectShape(out, EffectPiece::kRing, sf::TriangleStrip, true, static_cast<int16_t>(request.slot));
    constexpr int kSteps = 128;
    // Runs one step past the last so that the strip returns to its first pair of points and
    // closes.
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSteps;
        const float c = std::cos(angle), s = std::sin(angle);
        AddShapeVertex(out, cx + c * outerX, cy + s * outerY, colour);
        AddShapeVertex(out, cx + c * innerX, cy + s * innerY, colour);
    }
}

// ---- Bolts -------------------------------------------------------------------

struct BoltPoint {
    float x;
    float y;
};
// The most segments DrawBoltSegment makes, 12, plus one. Raise both together, as the array is
// filled without a check.
constexpr int kMostBoltPoints = 13;
struct BoltPoints {
    BoltPoint at[kMostBoltPoints];
    int count = 0;
};

// No shift and the eight directions around it; the caller's shift multiplies them.
constexpr int kShifts[9][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Fewer than two points make no line, so no shape is begun.
void DrawPolyline(EffectShapes& out, EffectPiece piece, int16_t slot, const BoltPoints& points, sf::Color colour,
                  float shiftX, float shiftY) {
    if (points.count < 2) return;
    BeginEffectShape(out, piece, sf::LineStrip, false, slot);
    for (int i = 0; i < points.count; ++i) AddShapeVertex(out, points.at[i].x + shiftX, points.at[i].y + shiftY, colour);
}

// Each copy is a shape of its own, so one call adds nine shapes.
void DrawNineShifted(EffectShapes& out, EffectPiece piece, int16_t slot, const BoltPoints& points, sf::Color colour,
                     int32_t shift) {
    for (const auto& offset : kShifts)
        DrawPolyline(out, piece, slot, points, colour, static_cast<float>(offset[0] * shift),
                     static_cast<float>(offset[1] * shift));
}

// Thickness is made by repeating a thin line around itself: width 4 shifts the copies by 2, widths
// 2 and 3 both by 1, and width 1 is a single line.
void DrawThickPolyline(EffectShapes& out, EffectPiece piece, int16_t slot, const BoltPoints& points, int32_t width,
                       sf::Color colour) {
    if (width <= 1) {
        DrawPolyline(out, piece, slot, points, colour, 0, 0);
        return;
    }
    DrawNineShifted(out, piece, slot, points, colour, std::max(width / 2, 1));
}

sf::Color Rgb(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }
const sf::Color kBoltWarm = Rgb(255, 205, 150);
const sf::Color kBoltGreen = Rgb(156, 255, 156);
constexpr int32_t kBoltWidth = 4;

// A point near the source cell, from two numbers a and b drawn in that order.
BoltPoint NearSourceCell(const EffectDrawRequest& request, uint32_t& seed) {
    const uint32_t a = NextEffectNumber(seed), b = NextEffectNumber(seed);
    // x lands 4 to 54 right of the cell's corner and y from 13 above it to 37 below. The first
    // number sets y and the second x.
    return {static_cast<float>(request.sourceGeometry.x + 4 + static_cast<int32_t>(b % 51)),
            static_cast<float>(request.sourceGeometry.y - 13 + static_cast<int32_t>(a % 51))};
}
// Up to 25 away from the target on either axis; again the first number sets y.
BoltPoint AroundTarget(const EffectDrawRequest& request, uint32_t& seed) {
    const uint32_t a = NextEffectNumber(seed), b = NextEffectNumber(seed);
    return {static_cast<float>(request.targetX - 25 + static_cast<int32_t>(b % 51)),
            static_cast<float>(request.targetY - 25 + static_cast<int32_t>(a % 51))};
}

// Sends bolts from the target to the places around it, three for each place, one in each colour.
void DrawBoltStorm(EffectShapes& out, const EffectDrawRequest& request, EffectSlot& slot) {
    const sf::Color colours[3] = {kBoltWarm, Rgb(255, 210, 255), kBoltWarm};
    const auto tx = static_cast<float>(request.targetX), ty = static_cast<float>(request.targetY);
    const auto s = static_cast<int16_t>(request.slot);
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            // Leaves out the four corners and the centre of the 5 by 5 grid: 20 places and 60
            // bolts.
            if ((std::abs(i) == 2 && std::abs(j) == 2) || (i == 0 && j == 0)) continue;
            // The grid is turned by 45 degrees on screen: one step of i goes 32 left and 32 up,
            // one step of j goes 32 right and 32 up.
            const int32_t px = request.targetX + 32 * (j - i), py = request.targetY - 32 * (i + j);
            for (const sf::Color& colour : colours) {
                // Drawn as separate variables, because the order in which function arguments are
                // evaluated is not fixed. DrawBoltSegment then takes more numbers from the same
                // seed.
                const uint32_t a = NextEffectNumber(slot.seed), b = NextEffectNumber(slot.seed),
                               c = NextEffectNumber(slot.seed);
                const auto toX = static_cast<float>(px - 15 + static_cast<int32_t>(c % 31));
                const auto toY = static_cast<float>(py + 17 + static_cast<int32_t>(b % 31));
                // The width comes out as 2, 3 or 4.
                DrawBoltSegment(out, s, tx, ty, toX, toY, colour, static_cast<int32_t>(a % 3) + 2, true, slot.seed);
            }
        }
    }
}

// The types differ in where the bolt starts and ends and in its colour; the jagged path between is
// DrawBoltSegment's work.
void DrawBolts(EffectShapes& out, const EffectDrawRequest& request, EffectSlot& slot) {
    const auto s = static_cast<int16_t>(request.slot);
    const BoltPoint target{static_cast<float>(request.targetX), static_cast<float>(request.targetY)};
    const uint8_t type = request.effectType;
    switch (type) {
        // Two bolts along the diagonals of the source rectangle, making a cross.
        case 94: {
            const EffectRect& r = request.sourceRect;
            const auto left = static_cast<float>(r.x), top = static_cast<float>(r.y);
            const auto right = static_cast<float>(r.x + r.w), bottom = static_cast<float>(r.y + r.h);
            DrawBoltSegment(out, s, left, top, right, bottom, kBoltWarm, kBoltWidth, true, slot.seed);
            DrawBoltSegment(out, s, right, top, left, bottom, kBoltWarm, kBoltWidth, true, slot.seed);
            return;
        }
        // From the exact target point to a random point near the source cell.
        case 95:
        case 148:
        case 151: {
            const BoltPoint to = NearSourceCell(request, slot.seed);
            DrawBoltSegment(out, s, target.x, target.y, to.x, to.y, type == 151 ? kBoltGreen : kBoltWarm, kBoltWidth,
                            true, slot.seed);
            return;
        }
        // The reverse of the group above: a random start around the target and a fixed end at the
        // source cell.
        case 98:
        case 147:
        case 150: {
            const BoltPoint from = AroundTarget(request, slot.seed);
            DrawBoltSegment(out, s, from.x, from.y, static_cast<float>(request.sourceGeometry.x + 29),
                            static_cast<float>(request.sourceGeometry.y + 12), type == 150 ? kBoltGreen : kBoltWarm,
                            kBoltWidth, true, slot.seed);
            return;
        }
        // Comes down from the upper left. Both ends are fixed, so only the path between them
        // varies.
        case 187:
            DrawBoltSegment(out, s, target.x - 43, target.y - 108, target.x, target.y, Rgb(51, 216, 244), kBoltWidth,
                            true, slot.seed);
            return;
        default: return;
    }
}

// ---- Spark fountain -----------------------------------------------------------

void DrawSparkFountain(EffectShapes& out, const EffectDrawRequest& request, const EffectSlot& slot) {
    const bool rising = request.effectType == 100;
    const float bx = static_cast<float>(request.targetGeometry.x + 29);
    const float by = static_cast<float>(request.targetGeometry.y + (rising ? 24 : 0));
    const sf::Color colour = rising ? sf::Color(120, 180, 255, 165) : sf::Color(130, 255, 130, 165);
    // v is the upward start and a the pull back down. A rising spark is 12 above its base at g
    // 0.5, where -18 and 6 add up; the other kind is 20 above, from -24 and 4.
    const float v = rising ? -1.8f : -2.4f, a = rising ? 24.0f : 16.0f;
    // A local sequence: the slot's own seed is not advanced.
    uint32_t s = static_cast<uint32_t>(slot.frame) * 131u + (rising ? 17u : 29u) + slot.seed;
    // Eighteen sparks. Steps of 3 within a cycle of 24 give eight ages, so several sparks share an
    // age and differ only sideways.
    for (int e = 0; e <= 51; e += 3) {
        const float g = static_cast<float>((slot.frame + e) % 24) / 24.0f;
        NextEffectNumber(s);
        // Read from the advanced state s itself, not from the number returned; it lies within -10
        // to 10.
        const auto o = static_cast<int32_t>(s % 21) - 10;
        // Real division: an integer o / 10 would put almost every spark on the axis.
        const float x = bx + static_cast<float>(o) / 10.0f * g * 18;
        const float y = by + g * v * 20 + g * g * a;
        AddFilledCircle(out, EffectPiece::kSpark, static_cast<int16_t>(request.slot), x, y, 1.5f, colour);
    }
}
}  // namespace

// An unknown picture gives a default result, whose sheet DrawEffectFrame tests against
// SHEET_COUNT.
SpriteSheetEffect GetSpriteSheetEffect(int32_t pictureId) {
    for (const PictureSheet& row : kPictureSheets) {
        if (row.picture != pictureId) continue;
        return {row.sheet, std::min(row.frames, GetEffectFrameStrip(pictureId).frameCount)};
    }
    return {};
}

// Draws one frame of a picture centred on (x, y); an unknown picture or an empty frame adds no
// shape.
void DrawEffectFrame(EffectShapes& out, int16_t slot, int32_t pictureId, int32_t limit, int32_t frameIndex, int32_t x,
                     int32_t y, sf::Color colour, int32_t opacityPercent) {
    const SpriteSheetEffect picture = GetSpriteSheetEffect(pictureId);
    if (picture.sheet == SHEET_COUNT || picture.frameCount < 1) return;
    // With 12 frames and a limit of 9 the last index is 8, and a later frameIndex stays on that
    // frame. The inner bound of 1 keeps the clamp's range valid for a limit of 0 or less.
    const int32_t last = std::max(std::min(picture.frameCount, limit), 1) - 1;
    const PictureRect frame = EffectFrame(pictureId, std::clamp(frameIndex, 0, last));
    if (frame.width < 1 || frame.height < 1) return;
    // 70 percent becomes alpha 178, as the integer division drops the half.
    const sf::Color tint(colour.r, colour.g, colour.b,
                         static_cast<uint8_t>(std::clamp(opacityPercent, 0, 100) * 255 / 100));
    // Halved as integers, so the corners fall on whole pixels.
    const auto left = static_cast<float>(x - frame.width / 2), top = static_cast<float>(y - frame.height / 2);
    const auto w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
    const auto u = static_cast<float>(frame.left), v = static_cast<float>(frame.top);
    BeginEffectShape(out, EffectPiece::kFrame, sf::Quads, true, slot, picture.sheet);
    // The corners go round clockwise from the top left, as a quad needs. Texture coordinates are
    // pixels on the sheet.
    AddShapeVertex(out, left, top, tint, u, v);
    AddShapeVertex(out, left + w, top, tint, u + w, v);
    AddShapeVertex(out, left + w, top + h, tint, u + w, v + h);
    AddShapeVertex(out, left, top + h, tint, u, v + h);
}

// Builds a jagged line between two points and lays it down as glow, core and centre. It takes one
// number from the seed for each inner point.
void DrawBoltSegment(EffectShapes& out, int16_t slot, float x1, float y1, float x2, float y2, sf::Color colour,
                     int32_t width, bool glow, uint32_t& seed) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Avoids dividing by a length of 0 below; the seed is left as it was.
    if (length <= 0.001f) return;
    // One segment for each 14 pixels, within 5 to 12: length 100 gives 7, and anything from 168 up
    // gives 12.
    const int n = std::clamp(static_cast<int>(length / 14), 5, 12);
    // The unit vector at right angles to the line, along which the inner points are pushed.
    const float nx = -dy / length, ny = dx / length;
    BoltPoints points;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        float px = x1 + dx * t, py = y1 + dy * t;
        // The two ends stay exact. Inner points move up to 12 to either side, scaled by a sine
        // that is largest halfway and small near the ends.
        if (i > 0 && i < n) {
            const float s = static_cast<float>(static_cast<int32_t>(NextEffectNumber(seed) % 25) - 12);
            px += nx * s * std::sin(t * kPi);
            py += ny * s * std::sin(t * kPi);
        }
        points.at[points.count++] = {px, py};
    }
    // From the widest to the thinnest, so the bright centre goes on top. Width 4 with glow makes 9
    // + 9 + 1 shapes, width 2 makes 9 + 1 + 1.
    if (glow) DrawThickPolyline(out, EffectPiece::kBoltGlow, slot, points, std::max(width, 1), sf::Color(255, 170, 110, 70));
    DrawThickPolyline(out, EffectPiece::kBoltCore, slot, points, std::max(width - 1, 1),
                      sf::Color(colour.r, colour.g, colour.b, 185));
    DrawPolyline(out, EffectPiece::kBoltCentre, slot, points, sf::Color(255, 235, 200, 210), 0, 0);
}

void AddFilledCircle(EffectShapes& out, EffectPiece piece, int16_t slot, float cx, float cy, float radius,
                     sf::Color colour) {
    // A swarm draws two circles a particle every frame: the rim's directions
    // are worked out once.
    constexpr int kRimPoints = 30;
    static const std::array<sf::Vector2f, kRimPoints> rim = [] {
        std::array<sf::Vector2f, kRimPoints> points;
        for (int i = 0; i < kRimPoints; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kRimPoints;
            points[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle)};
        }
        return points;
    }();
    BeginEffectShape(out, piece, sf::TriangleFan, false, slot);
    AddShapeVertex(out, cx, cy, colour);
    // The remainder brings the last step back to rim point 0, which closes the fan.
    for (int i = 0; i <= kRimPoints; ++i) {
        const sf::Vector2f& direction = rim[static_cast<std::size_t>(i % kRimPoints)];
        AddShapeVertex(out, cx + direction.x * radius, cy + direction.y * radius, colour);
    }
}

// Advances the slot as well as drawing it, so calling it twice for one slot in a frame moves the
// animation on twice.
EffectShapeRange DrawEffect(EffectShapes& out, const EffectDrawRequest& request) {
    // Starts with count 0, so each early return reports an empty range.
    EffectShapeRange range{static_cast<uint32_t>(out.shapes.size()), 0};
    if (request.slot < 0 || request.slot >= kEffectAnimationSlots) return range;
    // Must come before the slot is read, since it ties the slot to this effect and type.
    SetEffectSlot(request.slot, request.effectId, request.effectType);
    EffectSlot& slot = GetEffectSlot(request.slot);
    if (!slot.active) return range;
    // Advanced before drawing, so the drawers see the new frame; a false result draws nothing.
    if (!AdvanceEffectSlot(request.slot)) return range;

    const uint8_t type = request.effectType;
    // The first test that fits wins; a type that none of them names adds no shapes.
    if (IsSpriteSheetEffect(type)) {
        DrawSpriteSheetEffect(out, request, slot);
    } else if (IsFlameEffect(type)) {
        DrawFireEffect(out, request, slot);
    } else if (type == 91) {
        DrawRing(out, request, slot);
    } else if (type == 92 || type == 174) {
        DrawGlowPulse(out, request, slot);
    } else if (type == 149) {
        DrawBoltStorm(out, request, slot);
    } else if (type == 94 || type == 95 || type == 98 || type == 147 || type == 148 || type == 150 || type == 151 ||
               type == 187) {
        DrawBolts(out, request, slot);
    } else if (type == 99 || (type >= 142 && type <= 144)) {
        // The particles are updated before they are drawn; DrawSwarm is not given the slot.
        UpdateSwarm(request, slot);
        DrawSwarm(out, request);
    } else if (type == 100 || type == 145) {
        DrawSparkFountain(out, request, slot);
    }
    // Right only while the drawers do nothing but append to the list; removing shapes would make
    // the subtraction wrong.
    range.count = static_cast<uint32_t>(out.shapes.size()) - range.first;
    return range;
}
