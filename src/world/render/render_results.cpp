#include "world/render/render_results.h"

namespace {
std::vector<DrawnSprite> g_drawnSprites;
}  // namespace

std::vector<DrawnSprite>& DrawnSpriteList() { return g_drawnSprites; }
