#pragma once
// Rectangles {left, top, width, height} and the two containment tests the
// screens use: closed (both edges inside) and half-open (left and top edges
// inside, right and bottom edges outside).
#include <cstdint>

// A picture rectangle in pixels of its sheet; a width of 0 is no picture.
struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct AreaRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

constexpr bool IsEmptyRect(const PixelRect& r) { return r.width <= 0 || r.height <= 0; }

// left <= x <= left + width and top <= y <= top + height.
constexpr bool ContainsClosed(const AreaRect& r, float x, float y) {
    return x >= r.left && x <= r.left + r.width && y >= r.top && y <= r.top + r.height;
}

// left <= x < left + width and top <= y < top + height.
constexpr bool ContainsHalfOpen(const AreaRect& r, float x, float y) {
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

// The closed area x0 to x1, y0 to y1, as hit areas are given ("x 311 to 396").
constexpr bool InClosedArea(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}
