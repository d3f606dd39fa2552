/*
 * Draws tinted sprites by one of two routes, chosen for each command. With the colorize shader
 * ready, the sheet itself is drawn through it and only the uniforms that changed are set.
 * Otherwise the source rectangle is cut out of the sheet's pixels, recoloured by ColorizeImage and
 * uploaded as a texture, which one shared map owns until it is emptied. CopyColorizedPicture takes
 * the same two routes with blending off.
 */
#include "world/render/colorize.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/kept_for_life.h"
#include "world/shaders.h"
#include "world/texture_sheets.h"

namespace {
// Holds whatever changes the finished pixels and leaves out the position, so one picture drawn at
// many places shares a texture.
struct CacheKey {
    TextureSheetId sheet;
    PictureRect source;
    SpriteTint tint;
    bool preserveRed;
    // A field left out here would make two different pictures compare equal and hand back the
    // wrong texture. The floats must not be NaN, which would break the ordering the map needs.
    bool operator<(const CacheKey& o) const {
        return std::tie(sheet, source.left, source.top, source.width, source.height, tint.colour.r, tint.colour.g,
                        tint.colour.b, tint.skipThreshold, preserveRed) <
               std::tie(o.sheet, o.source.left, o.source.top, o.source.width, o.source.height, o.tint.colour.r,
                        o.tint.colour.g, o.tint.colour.b, o.tint.skipThreshold, o.preserveRed);
    }
};

// A busy frame holds a few hundred tinted pictures; far more means the
// pictures have changed and the oldest set is dropped whole.
constexpr std::size_t kCacheLimit = 4096;
std::map<CacheKey, sf::Texture*>& Cache() {
    static auto& cache = KeptForLife<std::map<CacheKey, sf::Texture*>>();
    return cache;
}

// References returned by ColorizedPicture dangle after this, as the map owns the textures.
void DropColorizedPictures() {
    for (auto& [key, texture] : Cache()) delete texture;
    Cache().clear();
}

// Use the result at once: a later miss on a full cache deletes every texture held.
const sf::Texture& ColorizedPicture(const SpriteCommand& command) {
    const CacheKey key{command.sheet, command.source, command.tint, command.preserveRed};
    auto found = Cache().find(key);
    if (found != Cache().end()) return *found->second;
    // Tested before the insertion, so the map never holds more than 4096 pictures.
    if (Cache().size() >= kCacheLimit) DropColorizedPictures();

    // Cut the rectangle out of the sheet; what lies outside it stays black.
    const sf::Image& sheet = GetSheetPixels(command.sheet);
    const sf::Vector2u size = sheet.getSize();
    sf::Image picture;
    picture.create(static_cast<unsigned>(command.source.width), static_cast<unsigned>(command.source.height),
                   sf::Color::Black);
    for (int y = 0; y < command.source.height; ++y)
        for (int x = 0; x < command.source.width; ++x) {
            const int sx = command.source.left + x, sy = command.source.top + y;
            if (sx < 0 || sy < 0 || sx >= static_cast<int>(size.x) || sy >= static_cast<int>(size.y)) continue;
            picture.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                             sheet.getPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy)));
        }
    // The opaque black fill comes through unchanged, since luma 0 gives 0 in each channel.
    ColorizeImage(picture, command.tint.colour, command.tint.skipThreshold, command.preserveRed);
    auto* texture = new sf::Texture();
    texture->loadFromImage(picture);
    Cache().emplace(key, texture);
    return *texture;
}
}  // namespace

void ColorizeImage(sf::Image& image, const TintColour& tint, float skipThreshold, bool preserveRed) {
    const sf::Vector2u size = image.getSize();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            const sf::Color c = image.getPixel(x, y);
            if (c.a < 1) continue;
            // The sums are ints, so 250 + 20 does not wrap. With green and blue at 100, red 121 is
            // kept and red 120 is tinted.
            if (preserveRed && c.r > c.g + 20 && c.r > c.b + 20) continue;
            const float l = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f;
            if (l >= skipThreshold) continue;
            // Tints above 1 can overshoot: grey 200 with tint 1.5 gives about 300 and is held at
            // 255.
            auto channel = [l](float t) { return static_cast<sf::Uint8>(std::clamp(l * t * 255.0f, 0.0f, 255.0f)); };
            image.setPixel(x, y, sf::Color(channel(tint.r), channel(tint.g), channel(tint.b), c.a));
        }
}

void DrawColorizedCommand(sf::RenderTarget& target, const SpriteCommand& command, const sf::RenderStates& states,
                          ColorizeUniforms& uniforms) {
    const sf::Texture& sheet = GetSheetTexture(command.sheet);
    if (sheet.getSize().x == 0 || sheet.getSize().y == 0 || IsEmptyRect(command.source)) return;
    if (IsShaderReady(kColorizeShader)) {
        // "texture" is bound to the current texture once, when the shader loads.
        sf::Shader& shader = GetShader(kColorizeShader);
        const SpriteTint& tint = command.tint;
        // The record must match what the shader holds now; a fresh one (given is false) sets all
        // three uniforms.
        if (!uniforms.given || !(uniforms.tint.colour == tint.colour))
            shader.setUniform("uTint", sf::Glsl::Vec3(tint.colour.r, tint.colour.g, tint.colour.b));
        if (!uniforms.given || uniforms.tint.skipThreshold != tint.skipThreshold)
            shader.setUniform("uSkipThreshold", tint.skipThreshold);
        if (!uniforms.given || uniforms.preserveRed != command.preserveRed)
            shader.setUniform("uPreserveRed", command.preserveRed);
        uniforms = ColorizeUniforms{true, tint, command.preserveRed};
        sf::Sprite sprite(sheet, sf::IntRect(command.source.left, command.source.top, command.source.width,
                                             command.source.height));
        sprite.setPosition(static_cast<float>(command.x), static_cast<float>(command.y));
        // A copy, so the caller's transform and blend mode apply and its own states stay without a
        // shader.
        sf::RenderStates shaded = states;
        shaded.shader = &shader;
        target.draw(sprite, shaded);
        return;
    }
    sf::Sprite sprite(ColorizedPicture(command));
    sprite.setPosition(static_cast<float>(command.x), static_cast<float>(command.y));
    target.draw(sprite, states);
}

// Sets the uniforms through a record of its own. A caller's record would be out of date
// afterwards, so do not call this in the middle of a list that keeps one.
void CopyColorizedPicture(sf::RenderTarget& target, const SpriteCommand& command, int32_t x, int32_t y) {
    SpriteCommand placed = command;
    placed.x = x;
    placed.y = y;
    ColorizeUniforms uniforms;
    DrawColorizedCommand(target, placed, sf::RenderStates(sf::BlendNone), uniforms);
}

std::size_t ColorizeCacheSize() { return Cache().size(); }

void ClearColorizeCache() {
    DropColorizedPictures();
    // The sheets may hold other pictures now.
    ForgetSheetPixels();
}
