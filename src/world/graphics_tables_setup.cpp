/*
 * Passes the current time and the moons sheet's pixel size to the picture tables, resets the
 * direction and facing of the visible cells, then sets up the screen-cell geometry.
 */
#include "world/graphics_tables_setup.h"

#include <cstddef>

#include <SFML/Graphics/Texture.hpp>

#include "data/graphics_tables.h"
#include "data/screen_geometry.h"
#include "shell/base/clock.h"
#include "state/game_state.h"
#include "world/texture_sheets.h"

void InitGraphicsTables() {
    const sf::Vector2u moons = GetSheetTexture(SHEET_MOONS).getSize();
    InitPictureTables(NowMs(), moons.x, moons.y);

    // Bound by reference, so the loop changes the table itself.
    VisibleCellTable& cells = GetVisibleCells();
    for (std::size_t cell = 0; cell < static_cast<std::size_t>(kScreenCellCount); ++cell) {
        cells.stepDirection[cell] = kStandingStill;
        cells.facing[cell] = 0;
    }
    InitScreenCellGeometry();  // clears every cell rectangle first
}
