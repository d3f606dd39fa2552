// Hands a frame's plan to the graphics library: runs of plain pictures from
// one sheet go out as one vertex array, tinted pictures through the colorize
// pass, effects through the effect drawing.
#pragma once

#include <vector>

#include "world/render/frame_plan.h"

namespace sf {
class RenderTarget;
}

void SubmitSprites(sf::RenderTarget& target, const FramePlan& plan, const std::vector<SpriteCommand>& commands);
