#pragma once
// The drawing benchmarks stop the clock only once the graphics driver has
// finished what was drawn into an off-screen target.
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/OpenGL.hpp>

inline void Finish(sf::RenderTexture& target) {
    target.display();
    glFinish();
}
