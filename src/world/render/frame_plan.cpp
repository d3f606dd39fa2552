/*
 * Resets a frame plan for reuse, compares plans and collects lights in a fixed array.
 * SameButFlicker builds on SameWorldLayers, so a field added to the world comparison counts in
 * both.
 */
#include "world/render/frame_plan.h"

void AddFrameLight(FrameRenderState& frame, int32_t x, int32_t y, int32_t radius) {
    // A negative count is refused as well, since it would index outside the array.
    if (frame.lightCount < 0 || frame.lightCount >= kMaxFrameLights) return;
    frame.lights[static_cast<std::size_t>(frame.lightCount++)] = LightSource{x, y, radius};
}

void ClearFramePlan(FramePlan& plan, int32_t offsetX, int32_t offsetY) {
    plan.offsetX = offsetX;
    plan.offsetY = offsetY;
    plan.world.clear();
    plan.effects.clear();
    plan.effectDrawn.clear();
    ClearEffectShapes(plan.effectShapes);
    plan.lighting = AmbientLight{};
    plan.lights.clear();
    plan.lightFlicker.clear();
    plan.markers.clear();
    ClearOverlays(plan.overlays);
    plan.grayscale = false;
}

bool SameWorldLayers(const FramePlan& a, const FramePlan& b) {
    // The chain stops at the first difference, so vertices are compared only when all else
    // matches.
    return a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.world == b.world && a.effectDrawn == b.effectDrawn &&
           SameShapes(a.effectShapes, b.effectShapes);
}

bool SameButFlicker(const FramePlan& a, const FramePlan& b) {
    return SameWorldLayers(a, b) && a.lighting == b.lighting && a.lights == b.lights && a.markers == b.markers &&
           a.overlays == b.overlays && a.grayscale == b.grayscale;
}
