// The flame of effect types 90, 96, 97 and 146 (type 90 also lights the
// burning map tiles): a grid of one-pixel cells born along a curved base that
// climb one row per animation step while they age and fade, drawn as additive
// points in the average colour of their live neighbours. The grid lives in
// the slot's flame fields and advances only with the slot's frame counter.
#pragma once

#include <cstdint>
#include <utility>

#include "world/effects.h"
#include "world/render/effect_shapes.h"

bool IsFlameEffect(uint8_t effectType);

// Rebuilds the grid when its size or modes change (with its warm-up steps),
// else carries it to the target's place; then steps it by the frames the slot
// advanced (at most 8, a longer gap 1) and draws it.
void DrawFireEffect(EffectShapes& out, const EffectDrawRequest& request, EffectSlot& slot);

// One animation step of the grid, its random numbers drawn from the local
// state s.
void StepFlameGrid(EffectSlot& slot, uint32_t& s);
// The range of a newborn cell's life in column j: (lo, hi).
std::pair<int32_t, int32_t> FlameLifeRange(int32_t column, int32_t width, int32_t height, int32_t lifeMode);
// The shown colour of a cell by its remaining life and the colour style.
void AgeFlameCell(FlameCell& cell, int32_t colourStyle);
// The grid's points, in one additive batch.
void DrawFlameGrid(EffectShapes& out, const EffectSlot& slot, int16_t slotNumber);
