#pragma once
// An RGBA picture in memory that the painters draw into and the PNG writer
// saves. Drawing clips at the edges, so painters may overreach.
#include <cstdint>

#include "platform/rect.h"
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};


struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, rows top to bottom

    // Drawing stays inside this box: the whole canvas unless a painter
    // keeps a picture inside its own rectangle (ClipTo).
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;

    Canvas(int w, int h)
        : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0), clipRight(w), clipBottom(h) {}
    void ClipTo(PixelRect r) {
        clipLeft = r.left < 0 ? 0 : r.left;
        clipTop = r.top < 0 ? 0 : r.top;
        clipRight = r.left + r.width > width ? width : r.left + r.width;
        clipBottom = r.top + r.height > height ? height : r.top + r.height;
    }
    void Unclip() { ClipTo({0, 0, width, height}); }
    void Set(int x, int y, Rgba c) {
        if (x < clipLeft || y < clipTop || x >= clipRight || y >= clipBottom) return;
        uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
        p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    }
};

// A fully saturated colour for a hue in degrees; every sheet gets its own hue.
Rgba HueColour(int hueDegrees, uint8_t alpha = 255);
Rgba Darker(Rgba c);
// c moved towards `to` by percent (0 to 100).
Rgba Blend(Rgba c, Rgba to, int percent);

void FillRect(Canvas& canvas, PixelRect rect, Rgba colour);
void OutlineRect(Canvas& canvas, PixelRect rect, Rgba colour);
// The pixels whose centres lie inside the ellipse.
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgba colour);
// A line of square dots of the thickness from (x0, y0) to (x1, y1).
void DrawLine(Canvas& canvas, double x0, double y0, double x1, double y1, int thickness, Rgba colour);
// Draws a decimal number in a 3 x 5 block font, each block scale pixels,
// white with a dark edge so it reads on any background.
void DrawNumber(Canvas& canvas, int x, int y, int number, int scale);
// The number in the rectangle's top-left corner, only where it fits (14 x 9
// and more), so that small pictures stay a plain shape.
void DrawCornerNumber(Canvas& canvas, PixelRect rect, int number, int scale = 1);

// The one picture style of the stand-in sheets: the rectangle's outline, one
// of five filled shapes (chosen by the number) and the number itself, so that
// a screenshot shows which rectangle of which sheet was drawn where.
void PaintPicture(Canvas& canvas, PixelRect rect, Rgba colour, int number);
// One frame of an effect animation: a ring growing with the frame index,
// without a number.
void PaintBurst(Canvas& canvas, PixelRect rect, Rgba colour, int frame, int frameCount);

// A window body or strip: opaque paper with a double brown border, so that
// window text drawn over it stays readable; nothing on it that could read
// as a button of the window.
inline constexpr Rgba kPaperColour{230, 220, 200, 255};
inline constexpr Rgba kPaperBorder{120, 90, 60, 255};
void PaintPaper(Canvas& canvas, PixelRect rect);
// The map window's body: paper with a near-black disc around the point the
// player's marker is drawn on (73, 66 from the top-left corner), small
// enough to lie inside the minimap's diamond, where the minimap shows.
void PaintMapFrame(Canvas& canvas, PixelRect rect);
// A ground tile: the whole rectangle painted as the grass, sand, water or
// stone that the terrain colour stands for, speckled by the number so that
// neighbouring tiles differ, with no number and no edge.
void PaintGroundTile(Canvas& canvas, PixelRect rect, Rgba ground, int number);
// A moon disc whose shadow slides across it with the phase (0 to 7),
// tinged with the colour, without a number.
void PaintMoon(Canvas& canvas, PixelRect rect, Rgba colour, int phase);

// Pictures laid out on a grid: cell (c, r) at (x0 + c * pitchX, y0 + r * pitchY).
void PaintGrid(Canvas& canvas, int x0, int y0, int pitchX, int pitchY, int cellWidth, int cellHeight,
               int columns, int rows, int hueDegrees);

// Writes the canvas as an 8-bit RGBA PNG; false when the file cannot be written.
bool WritePng(const Canvas& canvas, const std::string& path);
