#pragma once
// The three fragment shaders of "assets/Shaders/", each with its ready flag.
namespace sf {
class Shader;
}

enum ShaderId : int {
    kColorizeShader = 0,
    kLightingShader = 1,
    kGrayscaleShader = 2,
};
inline constexpr int kShaderCount = 3;

// Once at start-up: when the graphics driver supports fragment shaders, loads
// each file; its ready flag is the load result. Shows no message of its own.
void LoadShaders();
bool IsShaderReady(ShaderId id);
sf::Shader& GetShader(ShaderId id);
