/*
 * Draws the game's own mouse cursor at the pointer. Each call gathers the keys held, the target
 * mode, the movement option and the area under the pointer into one situation, chooses a sheet
 * cell from it, and shifts the picture so that its hotspot lies on the pointer. Choosing a cell
 * and finding its rectangle or hotspot depend on the arguments alone, while the angle and the
 * drawing read the current game state.
 */
#include "ui/screen/game_cursor.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>
#include <cmath>

#include "data/screen_geometry.h"
#include "platform/sprite_draw.h"
#include "shell/base/key_state.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "ui/game_view.h"
#include "ui/windows/world_view_window.h"
#include "world/texture_sheets.h"

namespace {
constexpr float kDegreesPerRadian = 57.295776f;
}  // namespace

PixelRect CursorCellRect(CursorCell cell) {
    // Cells are 16 wide with one pixel between them, so cell 3 starts at 1 + 51 = 52. The enum's
    // values must therefore follow the order of the sheet.
    const int k = static_cast<int>(cell);
    return PixelRect{1 + 17 * k, 1, 16, 16};
}

ViewPoint CursorHotspot(CursorCell cell) {
    switch (cell) {
        case CursorCell::WalkNorth: return {7, 0};
        case CursorCell::WalkSouth: return {7, 14};
        case CursorCell::WalkWest: return {0, 7};
        case CursorCell::WalkEast: return {14, 7};
        case CursorCell::WalkSouthWest: return {0, 14};
        case CursorCell::WalkSouthEast: return {14, 14};
        case CursorCell::WalkNorthWest: return {0, 0};
        case CursorCell::WalkNorthEast: return {14, 0};
        case CursorCell::Target: return {7, 8};
        case CursorCell::Pick:
        case CursorCell::Default: break;
    }
    return {1, 1};
}

// The order of the tests is the priority: a waiting target mode wins over Alt, and Alt over the
// walk arrows. With path movement off, the arrows show in the world view without Control.
CursorCell ChooseCursor(const CursorSituation& s) {
    if (s.targetModeWaiting) return CursorCell::Target;
    if (s.altHeld && s.inGameArea) return CursorCell::Pick;
    if ((s.controlHeld || !s.pathMovement) && s.inWorldView) return WalkArrowForAngle(s.walkAngle);
    return CursorCell::Default;
}

CursorCell WalkArrowForAngle(float a) {
    // Each arrow covers 45 degrees around its direction. East spans the wrap at 0, so it needs two
    // tests: 350 and 10 are both east. Angles grow clockwise on the screen because y points down,
    // which makes 90 south.
    if (a < 22.5f || a >= 337.5f) return CursorCell::WalkEast;
    if (a < 67.5f) return CursorCell::WalkSouthEast;
    if (a < 112.5f) return CursorCell::WalkSouth;
    if (a < 157.5f) return CursorCell::WalkSouthWest;
    if (a < 202.5f) return CursorCell::WalkWest;
    if (a < 247.5f) return CursorCell::WalkNorthWest;
    if (a < 292.5f) return CursorCell::WalkNorth;
    return CursorCell::WalkNorthEast;
}

float WalkArrowAngle(ViewPoint p) {
    const ViewPoint origin = GameAreaOrigin();
    const PictureRect cell = ScreenCellRect(kPlayerScreenCell);
    const StepScroll& scroll = GetStepScroll();
    const float cx = static_cast<float>(cell.left) + static_cast<float>(cell.width) / 2 - 24 -
                     static_cast<float>(scroll.offsetX);
    const float cy = static_cast<float>(cell.top) + static_cast<float>(cell.height) / 2 - 24 -
                     static_cast<float>(scroll.offsetY);
    float a = std::atan2(p.y - origin.y - cy, p.x - origin.x - cx) * kDegreesPerRadian;
    // atan2 gives negative angles above the centre, but WalkArrowForAngle expects 0 to 360:
    // straight up is -90, becomes 270 and picks the north arrow.
    if (a < 0) a += 360;
    return a;
}

void DrawCursorAt(sf::RenderTarget& target, ViewPoint p) {
    CursorSituation s;
    s.targetModeWaiting = GetTargetMode() != kNoTargetMode;
    s.altHeld = IsAltDown();
    s.controlHeld = IsControlDown();
    s.pathMovement = GetGameOptions().pathMovement != 0;
    s.inGameArea = IsInGameArea(p);
    s.inWorldView = WorldViewWindowContains(p);
    s.walkAngle = WalkArrowAngle(p);
    const CursorCell cell = ChooseCursor(s);
    const PixelRect rect = CursorCellRect(cell);
    const ViewPoint hotspot = CursorHotspot(cell);
    // With the target cursor's hotspot (7, 8), a pointer at (100, 100) puts the picture's corner
    // at (93, 92).
    DrawTextureRect(target, GetSheetTexture(SHEET_CURSORS), rect, SpriteDraw{p.x - hotspot.x, p.y - hotspot.y});
}

void DrawCursor(sf::RenderWindow& window) {
    const sf::Vector2i pixel = sf::Mouse::getPosition(window);
    DrawCursorAt(window, MapToGameView(pixel.x, pixel.y));
}
