// A frame plan drawn the plain way, one picture at a time, as the renderer
// drew it before it batched its layers: each picture its own sprite, each
// tinted picture through the colorize shader (or recoloured on the
// processor) on its own, the lighting shader once over the whole picture
// with at most 32 lights (or the processor form with all of them), each
// overlay text as a text object of the graphics library and each shape as
// its own quads, and the ghost's grey over all. The renderer's picture must
// stay this picture.
#pragma once

#include "world/render/frame_plan.h"

namespace sf {
class RenderTexture;
}

// Draws the plan into target, prepared as for RenderWorld (cleared to the
// ground colour, its view on (offsetX + 24, offsetY + 24, 512, 512)).
void DrawReferenceFrame(sf::RenderTexture& target, const FramePlan& plan);
