/*
 * Runs the set-up routines of the picture tables one after another. The start time goes only to
 * the sparkle frames and the sheet size only to the moon cells; the other routines take no input.
 */
#include "data/graphics_tables.h"

#include "data/layout_rects.h"
#include "data/screen_geometry.h"
#include "data/sprite_frames.h"
#include "data/tile_defs.h"

void InitPictureTables(uint64_t sparkleStartMs, uint32_t moonsSheetWidth, uint32_t moonsSheetHeight) {
    InitSparkleFrames(sparkleStartMs);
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
