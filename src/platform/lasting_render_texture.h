#pragma once
// Render textures kept for the whole run beside short-lived ones. The
// graphics library makes a render texture's frame buffer in the context that
// is active when the texture is first drawn into; a texture first drawn into
// while another render texture's context was active stops taking drawings
// once that other texture is gone (seen with the library's 2.5.1 and a
// software driver). So these are made and first cleared in a context of
// their own, which lasts the run.
#include <memory>

namespace sf {
class Color;
class RenderTexture;
}  // namespace sf

// A width x height render texture cleared to the colour; null when it cannot
// be made. No context is active afterwards: the next drawing activates its
// target's own.
std::unique_ptr<sf::RenderTexture> MakeLastingRenderTexture(unsigned width, unsigned height, const sf::Color& clear);
