#include "world/render/render_world.h"

void RenderWorld(sf::RenderTexture&, int32_t, int32_t) {}
