#pragma once
// What the renderer draws over the lit world: name labels, speech bubbles,
// health bars and the on-screen message lines. Until these overlays exist,
// nothing is drawn and the message lines stay as they are.
namespace sf {
class RenderTarget;
}
struct FrameRenderState;

void DrawNameLabels(sf::RenderTarget& target, const FrameRenderState& frame);
void DrawSpeechBubbles(sf::RenderTarget& target, const FrameRenderState& frame);
void DrawStatusBars(sf::RenderTarget& target);
void DrawMessageLines(sf::RenderTarget& target, const FrameRenderState& frame);
