// One frame of the game area: the map layers and creatures cell by cell, the
// lighting, the target markers, the overlays and the ghost's grey, followed by
// the frame's bookkeeping (the door sound, closing the windows of a place the
// player has left). Main thread only, in the world view's drawing.
#pragma once

#include <cstdint>

#include "world/render/frame_plan.h"

namespace sf {
class RenderTexture;
}

// The colour the world view clears the game area to before a frame.
struct GroundColour {
    uint8_t r, g, b;
};
inline constexpr GroundColour kGameAreaGround{40, 50, 65};

// Draws a frame into target, whose view shows (offsetX + 24, offsetY + 24,
// 512, 512) of view space and which the world view has cleared to
// kGameAreaGround.
void RenderWorld(sf::RenderTexture& target, int32_t offsetX, int32_t offsetY);

// Steps 1 to 10 of a frame without drawing: resets the frame's results,
// advances the counters, and fills the plan (map layers, creatures and effects
// in cell order, the lighting, the target markers, the overlays, the grey
// pass) and the frame state. Expired message lines are emptied here.
void BuildWorldFrame(FramePlan& plan, FrameRenderState& frame, int32_t offsetX, int32_t offsetY, uint64_t nowMs);
// Draws a built plan into target, prepared as for RenderWorld: the world
// layers, the lighting, the target markers, the overlays and the grey.
void DrawFramePlan(sf::RenderTexture& target, const FramePlan& plan);
// The frame's last steps: the door sound and the windows closed when the
// player is no longer where they belong.
void FinishWorldFrame(const FrameRenderState& frame);

// A frame prepared and drawn apart, for a game area drawn only when its
// picture changes: PrepareWorldFrame builds this frame's plan and does its
// bookkeeping (RenderWorld's steps without the drawing), every frame, and
// tells how its picture differs from the frame drawn last (by any of the
// drawings here; the client draws through DrawPreparedWorldFrame alone), or
// that none was drawn; DrawPreparedWorldFrame draws it.
enum class FrameChange : uint8_t {
    kNone,
    kFlickerOnly,  // the same but for the torches' flicker
    kChanged,
};
FrameChange PrepareWorldFrame(int32_t offsetX, int32_t offsetY);
void DrawPreparedWorldFrame(sf::RenderTexture& target);

// The plan RenderWorld drew or PrepareWorldFrame built last.
const FramePlan& LastFramePlan();
