// Hands a frame's plan to the graphics library: the pictures from the
// picture atlas (plain and tinted alike), each run of them on one atlas page
// with one blend as one vertex array; a picture the atlas does not take from
// its sheet, tinted through the colorize pass; effects through the effect
// drawing, in their places between the pictures.
#pragma once

#include <vector>

#include "world/render/frame_plan.h"

namespace sf {
class RenderTarget;
}

void SubmitSprites(sf::RenderTarget& target, const FramePlan& plan, const std::vector<SpriteCommand>& commands);
