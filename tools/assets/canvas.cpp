/*
 * Draws shapes, digits and finished picture styles straight into a Canvas's pixels. The simple
 * fills, lines and outlines at the top end in Canvas::Set, which drops pixels outside the clip
 * box, and the Paint functions below stack them from back to front. Set overwrites, alpha
 * included, and blends nothing, so within a painter the later call wins and the order of calls
 * decides what stays visible. Nothing is kept between calls except in the canvas, and the speckles
 * come from a hash, not a random generator, so equal arguments give equal pixels.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

Rgba HueColour(int hueDegrees, uint8_t alpha) {
    // The remainder of a negative number is negative in C++, so 360 is added before the second
    // one: -30 becomes 330.
    const int h = ((hueDegrees % 360) + 360) % 360;
    const int sector = h / 60;
    // The position inside the 60-degree sector, scaled to 0..250. Hue 90 is sector 1 with f = 127,
    // which gives {128, 255, 40}.
    const int f = (h % 60) * 255 / 60;
    const uint8_t up = uint8_t(f), down = uint8_t(255 - f);
    switch (sector) {
        case 0: return {255, up, 40, alpha};
        case 1: return {down, 255, 40, alpha};
        case 2: return {40, 255, up, alpha};
        case 3: return {40, down, 255, alpha};
        case 4: return {up, 40, 255, alpha};
        default: return {255, 40, down, alpha};
    }
}

// Divides each colour channel by three and keeps the alpha.
Rgba Darker(Rgba c) { return {uint8_t(c.r / 3), uint8_t(c.g / 3), uint8_t(c.b / 3), c.a}; }

// Mixes all four channels, alpha too, in whole numbers. A percent outside 0..100 could leave the
// byte range and wrap. {70, 130, 50} moved 40 percent towards {20, 60, 10} gives {50, 102, 34}.
Rgba Blend(Rgba c, Rgba to, int percent) {
    const auto mix = [percent](uint8_t a, uint8_t b) { return uint8_t((a * (100 - percent) + b * percent) / 100); };
    return {mix(c.r, to.r), mix(c.g, to.g), mix(c.b, to.b), mix(c.a, to.a)};
}

// The right and bottom edges are exclusive, so a zero or negative size draws nothing.
void FillRect(Canvas& canvas, PixelRect rect, Rgba colour) {
    for (int y = rect.top; y < rect.top + rect.height; ++y)
        for (int x = rect.left; x < rect.left + rect.width; ++x) canvas.Set(x, y, colour);
}

void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgba colour) {
    if (rx <= 0 || ry <= 0) return;
    // The loops only cover the bounding box; the test on each pixel's centre decides the shape.
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) canvas.Set(x, y, colour);
        }
}

void DrawLine(Canvas& canvas, double x0, double y0, double x1, double y1, int thickness, Rgba colour) {
    // One step more than the longer axis, so neighbouring dots lie less than a pixel apart and
    // leave no gap. It is also at least 1, which keeps the division below valid when both ends are
    // the same point.
    const int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Centres the dot on the line: thickness 3 covers one pixel on either side, while an even
        // thickness reaches one pixel further to the left and up.
        FillRect(canvas,
                 {int(x0 + (x1 - x0) * t) - thickness / 2, int(y0 + (y1 - y0) * t) - thickness / 2, thickness, thickness},
                 colour);
    }
}

void OutlineRect(Canvas& canvas, PixelRect rect, Rgba colour) {
    // The last column and row inside the rectangle, so the outline never grows beyond it. Expects
    // a size of at least 1 x 1.
    const int right = rect.left + rect.width - 1, bottom = rect.top + rect.height - 1;
    for (int x = rect.left; x <= right; ++x) {
        canvas.Set(x, rect.top, colour);
        canvas.Set(x, bottom, colour);
    }
    for (int y = rect.top; y <= bottom; ++y) {
        canvas.Set(rect.left, y, colour);
        canvas.Set(right, y, colour);
    }
}

namespace {

// 3 x 5 digit glyphs, one bit per block, rows top to bottom, 3 bits each.
constexpr uint16_t kDigitGlyphs[10] = {
    0b111101101101111, 0b010110010010111, 0b111001111100111, 0b111001111001111, 0b101101111001001,
    0b111100111001111, 0b111100111101111, 0b111001001001001, 0b111101111101111, 0b111101111001111,
};

// Bit 14 is the top-left block and bit 0 the bottom-right one; row 1, column 0 is bit 11. The
// digit must be 0 to 9, as it indexes the table directly. Unset blocks leave the canvas as it was.
void DrawGlyph(Canvas& canvas, int x, int y, int digit, int scale, Rgba colour) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (kDigitGlyphs[digit] & (1 << (14 - row * 3 - col)))
                FillRect(canvas, {x + col * scale, y + row * scale, scale, scale}, colour);
}

bool InsideShape(int shape, double u, double v) {
    // u, v in -1..1 across the shape's box.
    switch (shape) {
        case 0: return u * u + v * v <= 1.0;                          // disc
        case 1: return std::abs(u) + std::abs(v) <= 1.0;              // diamond
        // The half width grows from 0 at the top edge to 1 at the bottom; halfway down it is 0.5.
        case 2: return v >= -1.0 && std::abs(u) <= (v + 1.0) / 2.0;    // triangle, point up
        case 3: return std::abs(u) <= 0.8 && std::abs(v) <= 0.8;      // square
        default: return std::abs(u) <= 0.3 || std::abs(v) <= 0.3;     // cross
    }
}

void FillShape(Canvas& canvas, PixelRect box, int shape, Rgba colour) {
    if (box.width <= 0 || box.height <= 0) return;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            // Maps pixel centres to -1..1, so shapes come out symmetrical: in a box 4 wide the
            // columns lie at -0.75, -0.25, 0.25 and 0.75.
            const double u = (x + 0.5) * 2.0 / box.width - 1.0;
            const double v = (y + 0.5) * 2.0 / box.height - 1.0;
            if (InsideShape(shape, u, v)) canvas.Set(box.left + x, box.top + y, colour);
        }
}

// A rectangle smaller than twice the inset gets a negative size, which the fills treat as empty.
PixelRect Inset(PixelRect r, int by) { return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by}; }

}  // namespace

// The sign is dropped, so -7 is drawn as 7.
void DrawNumber(Canvas& canvas, int x, int y, int number, int scale) {
    const std::string digits = std::to_string(std::abs(number));
    // Each digit takes three blocks and a gap of one, and the last gap is taken off: two digits at
    // scale 2 are 14 pixels wide.
    const int w = int(digits.size()) * 4 * scale - scale;
    // The black backing reaches one pixel beyond the digits on every side and has to be drawn
    // before them.
    FillRect(canvas, {x - 1, y - 1, w + 2, 5 * scale + 2}, {0, 0, 0, 255});
    for (size_t i = 0; i < digits.size(); ++i)
        DrawGlyph(canvas, x + int(i) * 4 * scale, y, digits[i] - '0', scale, {255, 255, 255, 255});
}

void DrawCornerNumber(Canvas& canvas, PixelRect rect, int number, int scale) {
    // At scale 1, three digits and their backing end exactly at the fourteenth column.
    if (rect.width >= 14 && rect.height >= 9) DrawNumber(canvas, rect.left + 2, rect.top + 2, number, scale);
}

// The number goes on last, over the outline and the shape.
void PaintPicture(Canvas& canvas, PixelRect rect, Rgba colour, int number) {
    if (rect.width <= 0 || rect.height <= 0) return;
    OutlineRect(canvas, rect, colour);
    // Leaves a one-pixel gap between outline and shape; pictures under 8 pixels use their whole
    // area for the shape instead.
    const int inset = std::min(rect.width, rect.height) >= 8 ? 2 : 0;
    // Number 7 gives shape 2, the triangle; the absolute value keeps negative numbers within the
    // five shapes.
    FillShape(canvas, Inset(rect, inset), std::abs(number) % 5, colour);
    DrawCornerNumber(canvas, rect, number, rect.width >= 120 && rect.height >= 60 ? 2 : 1);
}

void PaintPaper(Canvas& canvas, PixelRect rect) {
    FillRect(canvas, rect, kPaperColour);
    OutlineRect(canvas, rect, kPaperBorder);
    OutlineRect(canvas, Inset(rect, 1), kPaperBorder);
}

void PaintMapFrame(Canvas& canvas, PixelRect rect) {
    // The paper comes first because the disc and its ring are painted over it.
    PaintPaper(canvas, rect);
    constexpr int kCentreX = 73, kCentreY = 66, kRadius = 52;
    for (int y = rect.top; y < rect.top + rect.height; ++y)
        for (int x = rect.left; x < rect.left + rect.width; ++x) {
            const int dx = x - rect.left - kCentreX, dy = y - rect.top - kCentreY;
            // Squared distances avoid a square root. A pixel 53 to the right of the centre gives
            // 2809, between 52 squared (2704) and 54 squared (2916), so it belongs to the
            // two-pixel brown ring.
            const int d2 = dx * dx + dy * dy;
            if (d2 <= kRadius * kRadius)
                canvas.Set(x, y, {8, 8, 12, 255});
            else if (d2 <= (kRadius + 2) * (kRadius + 2))
                canvas.Set(x, y, kPaperBorder);
        }
}

namespace {
enum class Ground { kGrass, kSand, kWater, kStone };

// What the minimap's terrain colour shows: blue-green is water, grey is
// stone, a warm light colour is sand, the rest grows grass.
Ground GroundOf(Rgba c) {
    const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    // The tests run in order and the first match wins. {60, 100, 95} is water: its blue is no less
    // than red, within 10 of green and above 90.
    if (c.b >= c.r && c.b >= c.g - 10 && c.b > 90) return Ground::kWater;
    if (spread < 30) return Ground::kStone;
    // {210, 180, 130} is sand, while the darker {120, 100, 60} fails the red limit and becomes
    // grass.
    if (c.r > c.g && c.g > c.b && c.r > 150) return Ground::kSand;
    return Ground::kGrass;
}

// Hashes position and number into scattered bits. The arithmetic is unsigned, so overflow wraps by
// definition. The coordinates are those of the canvas, not of the tile.
uint32_t Speckle(int x, int y, int number) {
    uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ uint32_t(number) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 15);
}
}  // namespace

void PaintGroundTile(Canvas& canvas, PixelRect rect, Rgba ground, int number) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // The given colour only selects the kind; the tile is then painted from that kind's fixed base
    // colour.
    const Ground kind = GroundOf(ground);
    const Rgba base = kind == Ground::kGrass   ? Rgba{70, 130, 50, 255}
                      : kind == Ground::kSand  ? Rgba{215, 190, 140, 255}
                      : kind == Ground::kWater ? Rgba{40, 90, 170, 255}
                                               : Rgba{125, 125, 130, 255};
    FillRect(canvas, rect, base);
    for (int y = rect.top; y < rect.top + rect.height; ++y)
        for (int x = rect.left; x < rect.left + rect.width; ++x) {
            // One hash per pixel drives all the tests below; a remainder test such as s % 9 == 0
            // picks about one pixel in nine.
            const uint32_t s = Speckle(x, y, number);
            switch (kind) {
                case Ground::kGrass:  // blades, darker and lighter
                    if (s % 9 == 0) canvas.Set(x, y, Blend(base, {20, 60, 10, 255}, 40));
                    // Comes second, so a pixel that passes both tests ends up light.
                    if (s % 23 == 0) canvas.Set(x, y, Blend(base, {190, 230, 120, 255}, 45));
                    break;
                case Ground::kSand:  // grains
                    if (s % 11 == 0) canvas.Set(x, y, Blend(base, {140, 110, 70, 255}, 35));
                    break;
                case Ground::kWater:  // ripples along the rows
                    // The ripple row shifts by one every six columns, in a cycle of three: columns
                    // 0 to 5 use rows divisible by 7, columns 6 to 11 the row above each. The hash
                    // drops about a third of the pixels to break the lines up.
                    if ((y + (x / 6) % 3) % 7 == 0 && s % 3 != 0) canvas.Set(x, y, Blend(base, {200, 230, 255, 255}, 35));
                    break;
                case Ground::kStone:  // flecks and cracks
                    if (s % 13 == 0) canvas.Set(x, y, Blend(base, {60, 60, 65, 255}, 50));
                    // A crack moving two columns right per row, from a start column set by the
                    // number: number 20 starts at column 3, then 5, then 7. The hash leaves about
                    // half of it.
                    if ((x - rect.left) == (y - rect.top) * 2 + number % 17 && s % 2 == 0)
                        canvas.Set(x, y, Blend(base, {50, 50, 55, 255}, 60));
                    break;
            }
        }
}

void PaintMoon(Canvas& canvas, PixelRect rect, Rgba colour, int phase) {
    // A pale disc with a touch of its month's colour and a few darker seas;
    // the night side dark, its seas and rim faintly lit by the earth, so
    // that a new moon still shows as one.
    const Rgba lit = Blend({236, 232, 210, 255}, colour, 15);
    const Rgba sea = Blend(lit, {0, 0, 0, 255}, 18);
    constexpr Rgba kNight{44, 46, 66, 255};
    constexpr Rgba kNightSea{32, 33, 48, 255};
    constexpr Rgba kRim{78, 82, 108, 255};
    constexpr double kRadius2 = 0.8;
    constexpr double kSeas[][3] = {{-0.3, -0.25, 0.16}, {0.25, 0.1, 0.2}, {-0.1, 0.42, 0.12}, {0.38, -0.4, 0.1}};
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            const double u = (x + 0.5) * 2.0 / rect.width - 1.0, v = (y + 0.5) * 2.0 / rect.height - 1.0;
            const double d2 = u * u + v * v;
            // Pixels outside the disc keep what the canvas already held.
            if (d2 > kRadius2) continue;
            // The shadow is a disc of the same size centred at u = phase / 2 - 2. At phase 0 it
            // lies clear to the left (full moon), at phase 4 it covers the disc (new moon), and at
            // phase 7 it only touches the right edge.
            const double s = u + 2.0 - phase * 0.5;
            const bool night = s * s + v * v < kRadius2;
            bool inSea = false;
            for (const auto& [su, sv, sr] : kSeas) inSea = inSea || (u - su) * (u - su) + (v - sv) * (v - sv) < sr * sr;
            Rgba c = inSea ? sea : lit;
            // On the night side the rim is chosen before the seas, so the outline stays unbroken.
            if (night) c = d2 > kRadius2 * 0.86 ? kRim : (inSea ? kNightSea : kNight);
            canvas.Set(rect.left + x, rect.top + y, c);
        }
}

void PaintBurst(Canvas& canvas, PixelRect rect, Rgba colour, int frame, int frameCount) {
    if (rect.width <= 0 || rect.height <= 0) return;
    OutlineRect(canvas, rect, Darker(colour));
    // Counts from frame + 1 so that the first frame already shows something: four frames give
    // 0.25, 0.5, 0.75 and 1.
    const double grow = double(frame + 1) / double(frameCount > 0 ? frameCount : 1);
    const double cx = rect.left + rect.width / 2.0, cy = rect.top + rect.height / 2.0;
    const double rx = rect.width / 2.0 - 1, ry = rect.height / 2.0 - 1;
    for (int y = rect.top; y < rect.top + rect.height; ++y)
        for (int x = rect.left; x < rect.left + rect.width; ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double d = std::sqrt(u * u + v * v);
            // The ring fills the outer 40 percent of the current radius and a white core the inner
            // quarter. At grow 0.5 the ring runs from 0.3 to 0.5 and the core ends at 0.125.
            if (d <= grow && d >= grow * 0.6) canvas.Set(x, y, colour);
            else if (d <= grow * 0.25) canvas.Set(x, y, {255, 255, 255, 200});
        }
}

void PaintGrid(Canvas& canvas, int x0, int y0, int pitchX, int pitchY, int cellWidth, int cellHeight,
               int columns, int rows, int hueDegrees) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Numbers run along the rows from 0. With ten columns, row 2, column 3 is picture 23,
            // whose hue is shifted by 23 % 7 * 12 = 24 degrees.
            const int n = r * columns + c;
            PaintPicture(canvas, {x0 + c * pitchX, y0 + r * pitchY, cellWidth, cellHeight},
                         HueColour(hueDegrees + (n % 7) * 12), n);
        }
}
