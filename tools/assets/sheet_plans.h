#pragma once
// The smallest size of each image sheet and, for the sheets that no data table
// cuts, the function that paints them. A sheet that a table cuts is painted
// from the table's own rectangles (table_pictures.h) and grows to fit them.
#include <vector>

#include "canvas.h"
#include "platform/rect.h"
#include "table_pictures.h"
#include "world/texture_sheets.h"

struct SheetPlan {
    TextureSheetId sheet;
    int width;   // the least size; the table rectangles may make the sheet larger
    int height;
    void (*paint)(Canvas& canvas, int hue);  // nullptr: painted from the tables only
};

// One plan per sheet, in load order (kSheetPlans[i].sheet == i).
extern const SheetPlan kSheetPlans[SHEET_COUNT];

// A rectangle of the client's layout, in the sheet's pixels.
inline PixelRect FromArea(const AreaRect& a) {
    return {static_cast<int>(a.left), static_cast<int>(a.top), static_cast<int>(a.width), static_cast<int>(a.height)};
}

// Where the login screen's picture names the game, above the form.
inline constexpr PixelRect kLoginTitlePanel{136, 24, 240, 150};

// Transparent pixels a grown sheet keeps right of and below its last rectangle.
inline constexpr int kGrowMargin = 1;

struct SheetSize {
    int width;
    int height;
};
// The plan's size, or, where a rectangle reaches past it, the furthest right
// and bottom edges of the rectangles plus the margin.
SheetSize SizeOfSheet(const SheetPlan& plan, const std::vector<TablePicture>& pictures);

// Paints the table pictures of one sheet in their order, each in the
// sheet's hue shifted by its entry.
void PaintTablePictures(Canvas& canvas, const std::vector<TablePicture>& pictures, int hue);
