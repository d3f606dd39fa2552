#pragma once
// What the renderer draws over the lit world, into the frame plan's overlay
// list: name labels over creatures, speech bubbles over speakers, health bars
// under creatures with the player's magic or special-points bar and two
// markers, and the eight on-screen message lines. All move with walking
// creatures and keep their boxes inside the game area. Main thread only.
#include <cstdint>
#include <string>

#include "world/render/overlay_commands.h"

struct FrameRenderState;

// Only while the names option is on (RenderWorld decides). A player whose
// name is not known yet is asked for once and gets no label until the answer.
void DrawNameLabels(OverlayList& target, const FrameRenderState& frame);
void DrawSpeechBubbles(OverlayList& target, const FrameRenderState& frame);
void DrawStatusBars(OverlayList& target);
// Empties each shown line whose expiry is before nowMs, then lays out the rest.
void DrawMessageLines(OverlayList& target, const FrameRenderState& frame, uint64_t nowMs);

// The soft backdrop over (x, y, w, h), or, with the clear-text option on, a
// solid (16, 16, 16) box covering exactly it.
void DrawNameBackdrop(OverlayList& target, OverlayPart part, int16_t cell, float x, float y, float w, float h);

// The label text of a cell's creature; empty when none is drawn (also while a
// player's name is being asked for).
std::string CreatureLabel(int cell);
