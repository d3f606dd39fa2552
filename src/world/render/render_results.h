// What a frame of the renderer leaves behind for the rest of the client until
// the next frame: the tile of each screen cell, where each cell's content was
// drawn, the pickable sprites in drawing order, whether an item lies under
// the player, and the animation counters. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/graphics_tables.h"
#include "data/screen_geometry.h"
#include "world/effects.h"
#include "world/texture_sheets.h"

// {x, y, w, h} in view space; the effect drawing takes the same rectangles.
using CellRect = EffectRect;

enum class DrawnSpriteKind : uint8_t { kCreature = 0, kTreeOrRock = 1 };

struct DrawnSprite {
    int32_t cell = 0;
    int32_t worldRow = 0;
    int32_t worldCol = 0;
    int32_t x = 0;  // the drawn sprite, view space
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    PictureRect source;
    TextureSheetId sheet = SHEET_COUNT;
    DrawnSpriteKind kind = DrawnSpriteKind::kCreature;
    int32_t order = 0;  // running number within the frame
    // The figure drawn, as the cell held it this frame (0 for trees and
    // rocks): a world update before the next frame may move it, or give its
    // cell to another, and a click on the picture still means this one.
    uint16_t creatureId = 0;
    uint16_t drawType = 0;
};

// The world-map tile of each cell as drawn this frame (0 outside the map).
std::array<uint16_t, kScreenCellCount>& CellTileIds();
// Where each cell's content was drawn; the floor pass sets the cell's own
// rectangle, the creature pass the creature's.
std::array<CellRect, kScreenCellCount>& CellDrawRect();
// The health-bar rectangle of each cell with a creature, set by the creature pass.
std::array<CellRect, kScreenCellCount>& StatusBarRect();
std::vector<DrawnSprite>& DrawnSpriteList();
// Appends with the next running number.
void AddDrawnSprite(DrawnSprite sprite);
// Emptied at the start of a frame, keeping its capacity.
void ClearDrawnSprites();

bool IsItemUnderPlayer();
void SetItemUnderPlayer(bool under);

// AnimationFrame 0 to 9, one step at most every 50 ms (the sparkle of
// glowing items); FastFrame 0 to 5, one step every frame (the looping
// monsters); BlinkPhase 0 or 1, flipped every 10 frames (the blinking
// monsters).
int32_t AnimationFrame();
int32_t FastFrame();
int32_t BlinkPhase();
// Step 3 of a frame: all three counters.
void AdvanceAnimationCounters(uint64_t nowMs);

// The doors drawn open in the last frame; -1 before the first frame.
int32_t LastOpenDoorCount();
void SetLastOpenDoorCount(int32_t count);

// Back to the start of a run: counters 0, no last door count, empty results.
void ResetRenderResults();
