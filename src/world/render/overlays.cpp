#include "world/render/overlays.h"

void DrawNameLabels(sf::RenderTarget&, const FrameRenderState&) {}
void DrawSpeechBubbles(sf::RenderTarget&, const FrameRenderState&) {}
void DrawStatusBars(sf::RenderTarget&) {}
void DrawMessageLines(sf::RenderTarget&, const FrameRenderState&) {}
