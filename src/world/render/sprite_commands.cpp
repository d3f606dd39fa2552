/*
 * Appends sprite commands to a list of the frame plan and works out where a picture stands on its
 * cell. Nothing is drawn here: position, source and tint are stored for a later submission. Both
 * draw functions start from PlainCommand and add nothing for an empty source.
 */
#include "world/render/sprite_commands.h"

namespace {
SpriteCommand PlainCommand(SpritePart part, int16_t cell, TextureSheetId sheet, const PictureRect& source, int32_t x,
                           int32_t y) {
    SpriteCommand command;
    command.sheet = sheet;
    command.source = source;
    command.x = x;
    command.y = y;
    command.part = part;
    command.cell = cell;
    return command;
}
}  // namespace

void DrawSprite(std::vector<SpriteCommand>& target, SpritePart part, int16_t cell, TextureSheetId sheet,
                const PictureRect& source, int32_t x, int32_t y, bool preserveRed, int32_t tintIndex) {
    // Index 0 and any negative index take the plain path, so SpriteTintOf sees indexes from 1 up.
    if (tintIndex >= 1) {
        const SpriteTint tint = SpriteTintOf(tintIndex);
        DrawColorizedSprite(target, part, cell, sheet, source, x, y, preserveRed, tint.colour, tint.skipThreshold);
        return;
    }
    if (IsEmptyRect(source)) return;
    target.push_back(PlainCommand(part, cell, sheet, source, x, y));
}

void DrawColorizedSprite(std::vector<SpriteCommand>& target, SpritePart part, int16_t cell, TextureSheetId sheet,
                         const PictureRect& source, int32_t x, int32_t y, bool preserveRed, const TintColour& tint,
                         float skipThreshold) {
    if (IsEmptyRect(source)) return;
    SpriteCommand command = PlainCommand(part, cell, sheet, source, x, y);
    command.tinted = true;
    command.preserveRed = preserveRed;
    command.tint = SpriteTint{tint, skipThreshold};
    target.push_back(command);
}

SpritePlace PlaceOnCell(const PictureRect& cell, int32_t w, int32_t h) {
    int32_t x = cell.left;
    // On a cell with left 100 and width 48, a picture 60 wide starts at 94 and one 30 wide at 109;
    // one taller than the cell rises above its top.
    if (w > cell.width) x = cell.left - (w - cell.width) / 2;
    if (w < cell.width) x = cell.left + (cell.width - w) / 2;
    return {x, cell.top + cell.height - h};
}
