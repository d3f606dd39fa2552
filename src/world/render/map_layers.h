// The map layers of a frame: the floor with its overlays, the animated map
// objects that borrow effect slots, and the per-cell object, item, effect-code,
// top and projectile passes. Each adds its pictures to the frame's plan.
#pragma once

#include <cstdint>

#include "data/tile_defs.h"
#include "world/render/frame_plan.h"
#include "world/render/render_results.h"

// The sheet of a tile's sheet number. 5148 and 5221 come from the 5224 sheet
// while the view origin lies in rows 1851 to 1965 and columns 997 to 1098.
TextureSheetId TileSheetTexture(int32_t sheetNumber);
bool IsInSpecialTileRegion(int32_t row, int32_t col);

// The open picture of a closed door, or the tile itself.
uint16_t OpenDoorTile(uint16_t tile);
// True for the doors, closed or open.
bool IsDoorTile(uint16_t tile);
// True for the objects that light their surroundings (torches, fires, lamps).
bool IsLightGivingTile(uint16_t tile);

// True when a creature stands in the screen cell (its drawType is not 0).
bool CellHasCreature(int cell);
// The world cell a screen cell shows, from the view origin; may lie outside
// the map on either side.
int32_t CellWorldRow(int cell);
int32_t CellWorldCol(int cell);

// Appends a sprite to DrawnSpriteList with the world cell the screen cell
// shows; a creature's also with the creature and draw type the cell holds.
void AddPickableSprite(int cell, DrawnSpriteKind kind, const CellRect& drawn, const PictureRect& source,
                       TextureSheetId sheet);

void DrawFloorLayer(FramePlan& target, FrameRenderState& frame);
void TrackAnimatedObjects(FrameRenderState& frame);
void DrawObjectLayer(FramePlan& target, FrameRenderState& frame, int cell);
void DrawItemLayer(FramePlan& target, FrameRenderState& frame, int cell);
void DrawEffectLayer(FramePlan& target, int cell, bool over);
void DrawTopLayer(FramePlan& target, FrameRenderState& frame, int cell);
void DrawProjectiles(FramePlan& target, FrameRenderState& frame, int cell);
