#include "data/graphics_tables.h"

#include <cstddef>

#include "data/layout_rects.h"
#include "data/screen_geometry.h"
#include "data/sprite_frames.h"
#include "data/tile_defs.h"
#include "shell/clock.h"
#include "state/game_state.h"
#include "world/texture_sheets.h"

#include <SFML/Graphics/Texture.hpp>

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

void InitGraphicsTables() {
    const sf::Vector2u moons = GetSheetTexture(SHEET_MOONS).getSize();
    InitPictureTables(NowMs(), moons.x, moons.y);

    VisibleCellTable& cells = GetVisibleCells();
    for (std::size_t cell = 0; cell < static_cast<std::size_t>(kScreenCellCount); ++cell) {
        cells.stepDirection[cell] = kStandingStill;
        cells.facing[cell] = 0;
    }
    InitScreenCellGeometry();  // clears every cell rectangle first
}
