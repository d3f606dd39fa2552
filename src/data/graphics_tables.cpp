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

void InitGraphicsTables() {
    InitSparkleFrames(NowMs());

    InitEffectFrameTables();
    InitCharacterBodyFrames();
    InitEquipmentFrames();
    InitCreatureFrames();

    InitGroundOverlayPictures();

    InitTileDefTable();
    InitGroundItemImages();
    InitCellEffectPictures();

    VisibleCellTable& cells = GetVisibleCells();
    for (std::size_t cell = 0; cell < static_cast<std::size_t>(kScreenCellCount); ++cell) {
        cells.stepDirection[cell] = kStandingStill;
        cells.facing[cell] = 0;
    }
    InitScreenCellGeometry();  // clears every cell rectangle first

    InitWindowPartRects();

    const sf::Vector2u moons = GetSheetTexture(SHEET_MOONS).getSize();
    InitMoonCells(moons.x, moons.y);
    InitIconGrid();
    InitButtonStrip();
}
