#include "world/shaders.h"

#include <SFML/Graphics/Shader.hpp>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/kept_for_life.h"

namespace {
constexpr std::array<const char*, kShaderCount> kShaderPaths = {
    "assets/Shaders/colorize.frag",
    "assets/Shaders/lighting.frag",
    "assets/Shaders/grayscale.frag",
};

std::array<sf::Shader, kShaderCount>& Shaders() {
    static auto& shaders = KeptForLife<std::array<sf::Shader, kShaderCount>>();
    return shaders;
}

std::array<bool, kShaderCount> g_ready{};
}  // namespace

void LoadShaders() {
    g_ready.fill(false);
    bool available = false;
    bool asked = false;
    for (int i = 0; i < kShaderCount; ++i) {
        std::error_code error;
        // A missing file cannot load: checking first spares the graphics
        // driver query when the folder holds no shaders at all.
        if (!std::filesystem::is_regular_file(kShaderPaths[static_cast<size_t>(i)], error)) continue;
        if (!asked) {
            available = sf::Shader::isAvailable();
            asked = true;
        }
        if (!available) return;
        sf::Shader& shader = Shaders()[static_cast<size_t>(i)];
        g_ready[static_cast<size_t>(i)] = shader.loadFromFile(kShaderPaths[static_cast<size_t>(i)], sf::Shader::Fragment);
        // Every shader reads the picture it is drawn with as "texture": bound
        // once here rather than before each pass.
        if (g_ready[static_cast<size_t>(i)]) shader.setUniform("texture", sf::Shader::CurrentTexture);
    }
}

bool IsShaderReady(ShaderId id) { return id >= 0 && id < kShaderCount && g_ready[static_cast<size_t>(id)]; }

sf::Shader& GetShader(ShaderId id) {
    const int index = id >= 0 && id < kShaderCount ? id : 0;
    return Shaders()[static_cast<size_t>(index)];
}
