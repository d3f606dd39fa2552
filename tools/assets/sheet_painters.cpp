// One paint function per image sheet, and the sheet sizes. Rectangles that
// the data tables already fix are painted where the tables cut them; the rest
// of each sheet is a numbered grid of pictures in the sheet's own colour.
#include "sheet_plans.h"

namespace {

Rgba Colour(int hue, int n) { return HueColour(hue + (n % 7) * 12); }

// Pictures of the world grid: 63 x 64 at x = 1 + 64c, y = 1 + 65r.
void PaintTileGrid(Canvas& c, int hue) {
    PaintGrid(c, 1, 1, 64, 65, 63, 64, (c.width - 1) / 64, (c.height - 1) / 65, hue);
}

// Character frames: direction d in the row at y = 1 + 74d, frames 63 x 73 at
// x = 1 + 64k.
void PaintCharacterRows(Canvas& c, int hue) {
    const int columns = (c.width - 1) / 64;
    for (int d = 0; d < 8; ++d)
        for (int k = 0; k < columns; ++k)
            PaintFigure(c, {1 + 64 * k, 1 + 74 * d, 63, 73}, Colour(hue, k), d, k);
}

// Creature sheets: a numbered grid of 128 x 128 pictures.
void PaintCreatureGrid(Canvas& c, int hue) {
    PaintGrid(c, 1, 1, 128, 128, 127, 127, (c.width - 1) / 128, (c.height - 1) / 128, hue);
}

// Effect strips: frame k at (k * w, 0, w, h).
void PaintStrip(Canvas& c, int hue, int frames, int w, int h) {
    for (int k = 0; k < frames; ++k) PaintBurst(c, {k * w, 0, w, h}, HueColour(hue), k, frames);
}

void PaintLoginWindow(Canvas& c, int hue) {
    // The one opaque sheet: the whole login screen stands on it.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.Set(x, y, {uint8_t(20 + y * 60 / c.height), uint8_t(30 + x * 50 / c.width), 90, 255});
    PaintPicture(c, {c.width / 2 - 120, c.height / 2 - 120, 240, 240}, HueColour(hue), 1);
    OutlineRect(c, {0, 0, c.width, c.height}, {255, 255, 255, 255});
}

void PaintHeaders(Canvas& c, int hue) {
    for (int k = 0; k < 15; ++k) PaintPicture(c, {0, 39 * k, 238, 39}, Colour(hue, k), k);
}

void PaintMainWindows(Canvas& c, int hue) {
    // Window parts 15 to 31: the skill banners and the window bodies.
    for (int e = 15; e <= 21; ++e) PaintPicture(c, {1538, 40 * (e - 15), 424, 39}, Colour(hue, e), e);
    const PixelRect bodies[] = {{0, 0, 238, 563},   {239, 0, 238, 563}, {478, 0, 238, 563},
                                {717, 0, 152, 485}, {870, 0, 238, 105}, {870, 107, 238, 104},
                                {870, 212, 238, 100}, {871, 313, 146, 131}, {1109, 0, 238, 308},
                                {1349, 0, 187, 360}};
    int e = 22;
    for (const PixelRect& r : bodies) {
        // Opaque paper with a border and a small marker, so window text stays readable.
        FillRect(c, r, {230, 220, 200, 255});
        OutlineRect(c, r, Colour(hue, e));
        OutlineRect(c, {r.left + 1, r.top + 1, r.width - 2, r.height - 2}, Colour(hue, e));
        PaintPicture(c, {r.left + r.width - 26, r.top + 2, 24, 24}, Colour(hue, e), e);
        ++e;
    }
}

void PaintEquipment(Canvas& c, int hue) {
    for (int i = 0; i < 159; ++i) PaintPicture(c, {39 * (i % 27), 39 * (i / 27), 39, 39}, Colour(hue, i), i);
}

void PaintIcons(Canvas& c, int hue) {
    for (int i = 0; i <= 30; ++i) PaintPicture(c, {12 * i, 0, 12, 12}, Colour(hue, i), i);
    const PixelRect strip[] = {{0, 12, 13, 14}, {13, 12, 12, 14}, {25, 12, 13, 14}, {38, 12, 12, 14},
                               {50, 12, 7, 7},  {57, 12, 7, 7},   {66, 12, 15, 15}, {82, 12, 15, 15},
                               {98, 12, 15, 16}, {114, 12, 15, 16}};
    int i = 31;
    for (const PixelRect& r : strip) PaintPicture(c, r, Colour(hue, i), i), ++i;
    // Room for item icons and small symbols below the button strip.
    PaintGrid(c, 0, 32, 32, 32, 32, 32, c.width / 32, (c.height - 32) / 32, hue + 180);
}

void PaintCursors(Canvas& c, int hue) {
    for (int k = 0; k < 13; ++k) PaintPicture(c, {1 + 17 * k, 1, 16, 16}, Colour(hue, k), k);
}

void PaintMoons(Canvas& c, int hue) {
    // Cell (month m, phase p) is (p * W / 8, m * H / 10).
    const int cw = c.width / 8, ch = c.height / 10;
    for (int m = 0; m < 10; ++m)
        for (int p = 0; p < 8; ++p) {
            const Rgba lit = HueColour(hue + m * 20);
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const double u = (x + 0.5) * 2.0 / cw - 1.0, v = (y + 0.5) * 2.0 / ch - 1.0;
                    if (u * u + v * v > 0.8) continue;
                    // The shadow slides across the disc with the phase.
                    const double s = u + 2.0 - p * 0.5;
                    const bool shadow = s * s + v * v < 0.8;
                    c.Set(p * cw + x, m * ch + y, shadow ? Rgba{40, 40, 60, 255} : lit);
                }
            DrawNumber(c, p * cw + 2, m * ch + 2, m * 8 + p, 1);
        }
}

void Paint5000(Canvas& c, int hue) { PaintTileGrid(c, hue); }
void Paint5128(Canvas& c, int hue) { PaintTileGrid(c, hue); }
void Paint5148(Canvas& c, int hue) { PaintTileGrid(c, hue); }
void Paint5173(Canvas& c, int hue) { PaintTileGrid(c, hue); }
void Paint5217(Canvas& c, int hue) { PaintTileGrid(c, hue); }
void Paint5221(Canvas& c, int hue) { PaintTileGrid(c, hue); }
void Paint5224(Canvas& c, int hue) { PaintTileGrid(c, hue); }
void Paint5235(Canvas& c, int hue) { PaintTileGrid(c, hue); }
void Paint5552(Canvas& c, int hue) { PaintTileGrid(c, hue); }

void Paint5144(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint5180(Canvas& c, int hue) {
    PaintCharacterRows(c, hue);
    PaintPicture(c, {1601, 1, 21, 21}, HueColour(hue + 180), 0);  // status mark
}
void Paint7080(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint7090(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint5184(Canvas& c, int hue) { PaintCharacterRows(c, hue); }

void Paint5150(Canvas& c, int hue) {
    // Fallback creature frames: 8 directions x 3 frames of 57 x 56, then six
    // animated 62 x 116 frames along the top.
    for (int k = 0; k < 6; ++k) PaintPicture(c, {1 + 63 * k, 1, 62, 116}, Colour(hue, k), 24 + k);
    for (int d = 0; d < 8; ++d)
        for (int f = 0; f < 3; ++f) PaintFigure(c, {1 + 58 * f, 118 + 57 * d, 57, 56}, Colour(hue, f), d, d * 3 + f);
    // The right-hand part holds the other creature kinds.
    PaintGrid(c, 385, 1, 128, 128, 127, 127, (c.width - 385) / 128, 5, hue + 60);
    PaintPicture(c, {607, 745, 227, 178}, HueColour(hue + 120), 12);   // creature kind 12
    PaintPicture(c, {607, 1038, 135, 96}, HueColour(hue + 150), 37);   // tiles 37 to 39
}
void Paint5231(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint5233(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint5500(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint5550(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint8080(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint8082(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint8084(Canvas& c, int hue) {
    PaintCreatureGrid(c, hue);
    PaintPicture(c, {1, 1, 227, 178}, HueColour(hue + 180), 95);  // creature kind 95
}
void Paint8086(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint8088(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint8090(Canvas& c, int hue) { PaintCreatureGrid(c, hue); }
void Paint5218(Canvas& c, int hue) {
    PaintGrid(c, 1, 1, 202, 194, 200, 192, (c.width - 1) / 202, (c.height - 1) / 194, hue);
}
void Paint5225(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint5227(Canvas& c, int hue) { PaintCharacterRows(c, hue); }

void Paint8094(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint8095(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint8096(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint8097(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint8098(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint8099(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint8100(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint8101(Canvas& c, int hue) { PaintCharacterRows(c, hue); }

void Paint1(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint2(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint3(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint4(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint5(Canvas& c, int hue) { PaintCharacterRows(c, hue); }
void Paint6(Canvas& c, int hue) { PaintCharacterRows(c, hue); }

void PaintFx4100(Canvas& c, int hue) { PaintStrip(c, hue, 23, 126, 116); }
void PaintFx4110(Canvas& c, int hue) { PaintStrip(c, hue, 16, 75, 75); }
void PaintFx4130(Canvas& c, int hue) { PaintStrip(c, hue, 19, 150, 150); }
void PaintFx4140(Canvas& c, int hue) { PaintStrip(c, hue, 14, 80, 80); }
void PaintFx4141(Canvas& c, int hue) { PaintStrip(c, hue, 8, 64, 64); }
void PaintFx4200(Canvas& c, int hue) { PaintStrip(c, hue, 9, 135, 135); }
void PaintFx4240(Canvas& c, int hue) { PaintStrip(c, hue, 7, 100, 100); }
void PaintFx4300(Canvas& c, int hue) { PaintStrip(c, hue, 12, 240, 240); }
void PaintFx4340(Canvas& c, int hue) { PaintStrip(c, hue, 3, 50, 38); }
void PaintFx4400(Canvas& c, int hue) { PaintStrip(c, hue, 12, 160, 160); }
void PaintFx4500(Canvas& c, int hue) { PaintStrip(c, hue, 12, 80, 80); }
void PaintFx4540(Canvas& c, int hue) { PaintStrip(c, hue, 6, 200, 200); }
void PaintFx4600(Canvas& c, int hue) { PaintStrip(c, hue, 8, 64, 64); }
void PaintFx4640(Canvas& c, int hue) { PaintStrip(c, hue, 7, 80, 80); }
void PaintFx4700(Canvas& c, int hue) { PaintStrip(c, hue, 20, 118, 118); }
void PaintFx4800(Canvas& c, int hue) { PaintStrip(c, hue, 12, 67, 67); }
void PaintFx4900(Canvas& c, int hue) { PaintStrip(c, hue, 21, 85, 85); }
void PaintFx5000(Canvas& c, int hue) { PaintStrip(c, hue, 30, 110, 110); }
void PaintFx6501(Canvas& c, int hue) { PaintStrip(c, hue, 8, 64, 64); }
void PaintFx6503(Canvas& c, int hue) { PaintStrip(c, hue, 8, 64, 64); }
void PaintFx9800(Canvas& c, int hue) { PaintStrip(c, hue, 1, 20, 46); }

void Paint5182(Canvas& c, int hue) {
    // Ground items in the upper part, the sparkle strip, the ground overlays.
    PaintGrid(c, 1, 1, 64, 65, 63, 64, (c.width - 1) / 64, 4, hue);
    for (int i = 0; i < 10; ++i) PaintBurst(c, {1 + 53 * i, 287, 52, 34}, {255, 255, 200, 255}, i, 10);
    const int overlays[12][2] = {{13, 492}, {77, 492},  {141, 492}, {1, 557},   {65, 557},  {129, 557},
                                 {269, 474}, {333, 474}, {397, 474}, {579, 487}, {643, 487}, {707, 487}};
    for (int k = 0; k < 12; ++k)
        PaintPicture(c, {overlays[k][0], overlays[k][1], 63, 64}, HueColour(hue + 180, 160), k + 1);
}

void Paint5300(Canvas& c, int hue) {
    struct Cell { int code; PixelRect r; };
    const Cell cells[] = {
        {1, {1, 1, 63, 63}},      {2, {1, 196, 63, 63}},    {3, {66, 1, 62, 63}},     {4, {66, 196, 63, 63}},
        {5, {1, 66, 63, 63}},     {6, {1, 131, 63, 63}},    {7, {261, 196, 69, 63}},  {8, {332, 196, 63, 63}},
        {9, {332, 131, 62, 63}},  {10, {261, 131, 69, 63}}, {11, {196, 131, 63, 63}}, {12, {131, 131, 63, 63}},
        {13, {66, 131, 63, 63}},  {14, {196, 196, 63, 63}}, {15, {66, 261, 63, 63}},  {16, {131, 261, 63, 63}},
        {17, {1, 261, 63, 63}},   {18, {332, 261, 63, 63}}, {19, {261, 326, 69, 63}}, {20, {196, 326, 63, 63}},
        {21, {1, 326, 63, 63}},   {22, {66, 326, 63, 63}},  {23, {131, 326, 63, 63}}, {24, {1, 391, 63, 63}},
        {25, {66, 391, 63, 63}},  {26, {131, 391, 63, 63}}, {27, {397, 0, 259, 259}}, {28, {332, 391, 63, 63}},
        {29, {398, 416, 94, 95}}, {30, {398, 513, 94, 95}}, {31, {494, 416, 95, 95}}, {32, {494, 513, 95, 95}},
        {33, {397, 610, 95, 95}}, {51, {131, 196, 63, 63}}, {52, {397, 261, 113, 152}},
        {53, {658, 0, 421, 398}}, {54, {591, 401, 421, 395}},
    };
    for (const Cell& cell : cells) PaintPicture(c, cell.r, Colour(hue, cell.code), cell.code);
}

void PaintMinimapMarkers(Canvas& c, int hue) { PaintGrid(c, 0, 0, 16, 16, 16, 16, c.width / 16, c.height / 16, hue); }

}  // namespace

// Sizes leave room around every rectangle the tables already cut.
const SheetPlan kSheetPlans[SHEET_COUNT] = {
    {SHEET_LOGIN_WINDOW, 512, 512, PaintLoginWindow},
    {SHEET_HEADERS, 512, 640, PaintHeaders},
    {SHEET_MAIN_WINDOWS, 2048, 640, PaintMainWindows},
    {SHEET_EQUIPMENT, 1088, 256, PaintEquipment},
    {SHEET_ICONS, 512, 512, PaintIcons},
    {SHEET_CURSORS, 256, 64, PaintCursors},
    {SHEET_MOONS, 512, 640, PaintMoons},
    {SHEET_5000, 1537, 1496, Paint5000},
    {SHEET_5128, 1537, 1496, Paint5128},
    {SHEET_5148, 1537, 1496, Paint5148},
    {SHEET_5173, 1537, 1496, Paint5173},
    {SHEET_5217, 1537, 1496, Paint5217},
    {SHEET_5221, 1537, 1496, Paint5221},
    {SHEET_5224, 1537, 1496, Paint5224},
    {SHEET_5235, 1537, 1496, Paint5235},
    {SHEET_5552, 1537, 1496, Paint5552},
    {SHEET_5144, 2433, 640, Paint5144},
    {SHEET_5180, 1665, 640, Paint5180},
    {SHEET_7080, 641, 640, Paint7080},
    {SHEET_7090, 641, 640, Paint7090},
    {SHEET_5184, 1025, 640, Paint5184},
    {SHEET_5150, 2049, 1280, Paint5150},
    {SHEET_5231, 2049, 2049, Paint5231},
    {SHEET_5233, 2049, 2049, Paint5233},
    {SHEET_5500, 2049, 2049, Paint5500},
    {SHEET_5550, 2049, 2049, Paint5550},
    {SHEET_8080, 2049, 2049, Paint8080},
    {SHEET_8082, 2049, 2049, Paint8082},
    {SHEET_8084, 2049, 2049, Paint8084},
    {SHEET_8086, 1025, 1025, Paint8086},
    {SHEET_8088, 1025, 1025, Paint8088},
    {SHEET_8090, 1025, 1025, Paint8090},
    {SHEET_5218, 2021, 1553, Paint5218},
    {SHEET_5225, 1409, 640, Paint5225},
    {SHEET_5227, 1409, 640, Paint5227},
    {SHEET_8094, 1409, 640, Paint8094},
    {SHEET_8095, 1409, 640, Paint8095},
    {SHEET_8096, 1409, 640, Paint8096},
    {SHEET_8097, 1409, 640, Paint8097},
    {SHEET_8098, 1409, 640, Paint8098},
    {SHEET_8099, 1409, 640, Paint8099},
    {SHEET_8100, 1409, 640, Paint8100},
    {SHEET_8101, 1409, 640, Paint8101},
    {SHEET_3, 257, 640, Paint3},
    {SHEET_1, 257, 640, Paint1},
    {SHEET_2, 257, 640, Paint2},
    {SHEET_4, 257, 640, Paint4},
    {SHEET_5, 257, 640, Paint5},
    {SHEET_6, 257, 640, Paint6},
    {SHEET_FX4100, 23 * 126, 116, PaintFx4100},
    {SHEET_FX4110, 16 * 75, 75, PaintFx4110},
    {SHEET_FX4130, 19 * 150, 150, PaintFx4130},
    {SHEET_FX4140, 14 * 80, 80, PaintFx4140},
    {SHEET_FX4141, 8 * 64, 64, PaintFx4141},
    {SHEET_FX4200, 9 * 135, 135, PaintFx4200},
    {SHEET_FX4240, 7 * 100, 100, PaintFx4240},
    {SHEET_FX4300, 12 * 240, 240, PaintFx4300},
    {SHEET_FX4340, 3 * 50, 38, PaintFx4340},
    {SHEET_FX4400, 12 * 160, 160, PaintFx4400},
    {SHEET_FX4500, 12 * 80, 80, PaintFx4500},
    {SHEET_FX4540, 6 * 200, 200, PaintFx4540},
    {SHEET_FX4600, 8 * 64, 64, PaintFx4600},
    {SHEET_FX4640, 7 * 80, 80, PaintFx4640},
    {SHEET_FX4700, 20 * 118, 118, PaintFx4700},
    {SHEET_FX4800, 12 * 67, 67, PaintFx4800},
    {SHEET_FX4900, 21 * 85, 85, PaintFx4900},
    {SHEET_FX5000, 30 * 110, 110, PaintFx5000},
    {SHEET_FX6501, 8 * 64, 64, PaintFx6501},
    {SHEET_FX6503, 8 * 64, 64, PaintFx6503},
    {SHEET_FX9800, 20, 46, PaintFx9800},
    {SHEET_5182, 1281, 704, Paint5182},
    {SHEET_5300, 1153, 832, Paint5300},
    {SHEET_MINIMAP_MARKERS, 256, 256, PaintMinimapMarkers},
};
