#pragma once
// Pointer positions on the game area turned into what they point at: the
// direction from the player towards them, the screen cell under them, and
// the creature, tree or rock drawn there (pixel-exact on the sprites of the
// last frame). Positions are game-area units, 0 to 512 from its top-left
// corner; the view space of the cell geometry and of the drawn sprites is
// 24 units further, plus the step scroll. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/rect.h"
#include "platform/view_mapping.h"
#include "world/texture_sheets.h"

struct DrawnSprite;

// Direction code 1 to 8 from the player's cell centre towards p, by eighths
// of the circle; 0 when p lies on the centre.
int32_t MouseDirection(ViewPoint p);
// The screen cell whose rectangle holds p and whose centre is nearest to it
// (the earlier cell on a tie); -1 when none does.
int32_t NearestCellAt(ViewPoint p);

// The click that completes a target mode: the creature (or, for chopping and
// mining, the tree or rock) drawn under p, else the cell under p; the cell,
// -1 for nothing, goes to CompleteTargetMode. A creature's cell is the one it
// stands on now, which a world update since the frame may have changed; one
// that has left the view gives -1. Forced is a right click or a left click
// with Alt.
void PickCreatureAt(ViewPoint p, bool forced);

// Whether a pixel of the sprite that is not fully transparent lies within
// the square of radius pixels around q (view space).
bool SpriteHitAt(ViewPoint q, const DrawnSprite& sprite, int32_t radius);
// The alpha bytes of a sheet rectangle, row by row; 0 outside the sheet.
// Made from the sheet's pixels once per rectangle and kept for the run.
const std::vector<uint8_t>& SpriteAlphaMask(TextureSheetId sheet, const PixelRect& rect);

// Where a pick goes; tests put a recorder in place.
struct PickingSeams {
    void (*completeTargetMode)(int32_t cell, bool forced);
};
PickingSeams& GetPickingSeams();
