// The creature pass of one screen cell: a monster from its species sheet, or a
// character built from a body and its worn items, each layer in the item's
// colour; placed by the creature's direction, walking phase and step, recorded
// in CellDrawRect, the health-bar rectangle and the pickable sprites.
#pragma once

#include <cstdint>

#include "world/render/frame_plan.h"

struct StepOffset {
    int32_t dx = 0;
    int32_t dy = 0;
    friend bool operator==(const StepOffset&, const StepOffset&) = default;
};

// The drawing offset of the creature in a cell: the frame's step scroll for
// the player's own cell, else the step of its stepDirection (0 to 8; 4 and
// values above 8 stand still).
StepOffset CreatureStepOffset(int cell, int32_t offsetX, int32_t offsetY);

// Facing 0 to 7 as it is, 10 to 17 less 10 (the stance frames), anything
// else direction 4.
int CreatureDirection(uint16_t facing);

// The DrawSprite tint index of a species; 0 for an untinted one.
int32_t SpeciesTint(int32_t species);

void DrawCreature(FramePlan& target, FrameRenderState& frame, int cell);
