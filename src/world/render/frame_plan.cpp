#include "world/render/frame_plan.h"

void AddFrameLight(FrameRenderState& frame, int32_t x, int32_t y, int32_t radius) {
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
