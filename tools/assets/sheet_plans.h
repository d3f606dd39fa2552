#pragma once
// What the asset tool paints into each image sheet: its pixel size and one
// paint function per sheet. The data tables cut rectangles out of these
// sheets; when a table gains rectangles, its sheet's function paints them.
#include "canvas.h"
#include "world/texture_sheets.h"

struct SheetPlan {
    TextureSheetId sheet;
    int width;
    int height;
    void (*paint)(Canvas& canvas, int hue);
};

// One plan per sheet, in load order (kSheetPlans[i].sheet == i).
extern const SheetPlan kSheetPlans[SHEET_COUNT];
