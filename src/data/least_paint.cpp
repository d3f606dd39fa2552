/*
 * Fills the picture tables in one call, without drawing, and chooses texture sheets for tiles and
 * ground items.
 */
#include "data/least_paint.h"

#include "data/layout_rects.h"
#include "data/sprite_frames.h"
#include "data/tile_defs.h"

// The two sizes matter only to the moon cells; a 0 leaves those empty while the other tables are
// still filled.
void InitPictureTables(uint32_t moonsSheetWidth, uint32_t moonsSheetHeight) {
    // The same tables in the same order as InitGraphicsTables; the sparkle
    // clock starts at 0, as no frame is drawn.
    InitSparkleFrames(0);
    InitEffectFrameTables();
    InitCharacterBodyFrames();
    InitEquipmentFrames();
    InitCreatureFrames();
    InitGroundOverlayPictures();
    InitTileDefTable();
    InitGroundItemImages();
    InitCellEffectPictures();
    InitWindowPartRects();
    InitMoonCells(moonsSheetWidth, moonsSheetHeight);
    InitIconGrid();
    InitButtonStrip();
}

// The swap region affects only 5148 and 5221, which both become SHEET_5224. Any number not listed
// falls back to SHEET_5128.
TextureSheetId TileSheetFor(int32_t sheetNumber, bool inSwapRegion) {
    switch (sheetNumber) {
        case 5000: return SHEET_5000;
        case 5148: return inSwapRegion ? SHEET_5224 : SHEET_5148;
        case 5150: return SHEET_5150;
        case 5173: return SHEET_5173;
        case 5217: return SHEET_5217;
        case 5221: return inSwapRegion ? SHEET_5224 : SHEET_5221;
        case 5235: return SHEET_5235;
        case 5552: return SHEET_5552;
        default: return SHEET_5128;
    }
}

TextureSheetId GroundItemSheet(int code) {
    if (code == 236) return SHEET_8082;
    if (code == 237) return SHEET_8084;
    // Needs the eight enumerators from SHEET_8094 on to be consecutive: code 243 gives SHEET_8094
    // + 2.
    if (code >= 241 && code <= 248) return static_cast<TextureSheetId>(SHEET_8094 + (code - 241));
    return SHEET_5182;
}
