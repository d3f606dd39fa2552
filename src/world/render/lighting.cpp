#include "world/render/lighting.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/kept_for_life.h"
#include "platform/render_texture_mirror.h"
#include "world/shaders.h"

namespace {
int Minutes(uint8_t hour, uint8_t minute) { return int{hour} * 60 + int{minute}; }

struct FlickerSlot {
    uint32_t state = 0;
    float value = 0;
    uint8_t framesLeft = 0;
};
constexpr int kFlickerSlots = 100;
std::array<FlickerSlot, kFlickerSlots> g_flicker{};
bool g_flickerBuilt = false;

constexpr uint32_t kLcgMultiplier = 1664525u;
constexpr uint32_t kLcgIncrement = 1013904223u;

void SetFlickerFromState(FlickerSlot& slot) {
    slot.framesLeft = static_cast<uint8_t>(((slot.state >> 16) & 3u) + 3u);
    slot.value = static_cast<float>((slot.state >> 24) % 25u) * 0.01f + 0.01f;
}

void BuildFlickerTable() {
    uint32_t g = 0xBEEF1234u;
    for (int k = 0; k < kFlickerSlots; ++k) {
        g = g * kLcgMultiplier + kLcgIncrement;
        FlickerSlot& slot = g_flicker[static_cast<std::size_t>(k)];
        slot.state = (static_cast<uint32_t>(k) * 0x9E3779B1u) ^ g;
        SetFlickerFromState(slot);
    }
    g_flickerBuilt = true;
}

// The lighting texture (none until a frame needs it), and its picture in a
// plain texture that the lighting shader reads when the world layers are kept
// from a frame before (render_texture_mirror.h).
MirroredRenderTexture& Lighting() {
    static auto& lighting = KeptForLife<MirroredRenderTexture>();
    return lighting;
}
// The lighting texture was drawn into since the lighting shader last read it.
bool g_sceneDrawn = false;
// Set while the frame's world layers are drawn into the lighting texture.
bool g_sceneInLightingTarget = false;
// The lighting texture still holds the world layers last drawn into it.
bool g_sceneKept = false;

// The processor passes' picture, kept between frames.
sf::Texture& ProcessorTexture() {
    static auto& texture = KeptForLife<sf::Texture>();
    return texture;
}

sf::View TextureView(const sf::RenderTexture& target) {
    const sf::Vector2u size = target.getSize();
    return sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y)));
}

// Replaces target's picture by the texture, drawn 1:1 over the cleared target.
void DrawBack(sf::RenderTexture& target, const sf::Texture& picture) {
    target.setView(TextureView(target));
    target.clear(sf::Color::Black);
    target.draw(sf::Sprite(picture), sf::RenderStates(sf::BlendNone));
}

void RunProcessorPass(sf::RenderTexture& target, void (*pass)(sf::Image&, const void*), const void* context) {
    target.display();
    sf::Image image = target.getTexture().copyToImage();
    pass(image, context);
    sf::Texture& texture = ProcessorTexture();
    if (texture.getSize() != image.getSize()) texture.create(image.getSize().x, image.getSize().y);
    texture.update(image);
    DrawBack(target, texture);
}

void LightImage(sf::Image& image, const void* context) {
    const auto& plan = *static_cast<const FramePlan*>(context);
    const sf::Vector2u size = image.getSize();
    LightPixels(const_cast<uint8_t*>(image.getPixelsPtr()), static_cast<int>(size.x), static_cast<int>(size.y),
                plan.lighting, plan.lights, plan.lightFlicker, plan.offsetX, plan.offsetY);
}

void GrayImage(sf::Image& image, const void*) {
    const sf::Vector2u size = image.getSize();
    GrayPixels(const_cast<uint8_t*>(image.getPixelsPtr()), static_cast<int>(size.x), static_cast<int>(size.y));
}

struct ShaderLight {
    float x, y;    // texture pixels
    float radius;  // as the server's object gives it
    float reach;   // the radius the pass lights, for choosing the tiles
    float flicker;
};

// The shader pass, in tiles: in every tile that a light reaches, the part
// that its lights reach is drawn through the shader; the rest of the picture
// takes the ambient factor alone, as one copy tinted by it. Every lit pixel
// is computed from the same source pixel and the same lights in the same
// order as in one shader pass over the whole picture, so the picture is the
// same but for the rounding of the tinted copy; the graphics driver skips
// the shader's work where no light reaches. The lit parts of a region of
// 4 x 4 tiles go out together in one draw, given the lights that reach the
// region: a draw apiece costs the software driver more than the lights do,
// and one draw for the whole picture gives every pixel every light.
constexpr int kLightTile = 64;
constexpr int kLightRegion = 4 * kLightTile;

struct LightRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

// Whether the light reaches into the rectangle (one pixel of slack).
bool Reaches(const ShaderLight& l, const LightRect& r) {
    // The nearest pixel of the rectangle to the light.
    const float nx = std::clamp(l.x, static_cast<float>(r.left), static_cast<float>(r.right - 1));
    const float ny = std::clamp(l.y, static_cast<float>(r.top), static_cast<float>(r.bottom - 1));
    const float dx = nx - l.x, dy = ny - l.y;
    return dx * dx + dy * dy <= (l.reach + 1) * (l.reach + 1);
}

// Lights in list order.
struct LightList {
    std::array<ShaderLight, kShaderLightLimit> lights{};
    int count = 0;
};

// The part of the tile that the lights of the list reach; empty when none does.
LightRect LitPartOf(const LightList& list, const LightRect& tile) {
    LightRect part{tile.right, tile.bottom, tile.left, tile.top};
    for (int i = 0; i < list.count; ++i) {
        const ShaderLight& l = list.lights[static_cast<std::size_t>(i)];
        if (!Reaches(l, tile)) continue;
        // The pixels within its reach: a light stands on a whole pixel and
        // its reach is a whole or half number, so the edges are exact.
        part.left = std::min(part.left, static_cast<int>(std::ceil(l.x - l.reach)));
        part.top = std::min(part.top, static_cast<int>(std::ceil(l.y - l.reach)));
        part.right = std::max(part.right, static_cast<int>(std::floor(l.x + l.reach)) + 1);
        part.bottom = std::max(part.bottom, static_cast<int>(std::floor(l.y + l.reach)) + 1);
    }
    return {std::max(part.left, tile.left), std::max(part.top, tile.top), std::min(part.right, tile.right),
            std::min(part.bottom, tile.bottom)};
}

void AddTintedRect(std::vector<sf::Vertex>& quads, const LightRect& r, sf::Color level) {
    if (r.empty()) return;
    const float x0 = static_cast<float>(r.left), y0 = static_cast<float>(r.top);
    const float x1 = static_cast<float>(r.right), y1 = static_cast<float>(r.bottom);
    quads.emplace_back(sf::Vector2f(x0, y0), level, sf::Vector2f(x0, y0));
    quads.emplace_back(sf::Vector2f(x1, y0), level, sf::Vector2f(x1, y0));
    quads.emplace_back(sf::Vector2f(x1, y1), level, sf::Vector2f(x1, y1));
    quads.emplace_back(sf::Vector2f(x0, y1), level, sf::Vector2f(x0, y1));
}

// The unlit and the lit quads of a frame, kept between frames: the pass
// runs every frame at night.
std::vector<sf::Vertex>& UnlitQuads() {
    static auto& quads = KeptForLife<std::vector<sf::Vertex>>();
    return quads;
}
std::vector<sf::Vertex>& LitQuads() {
    static auto& quads = KeptForLife<std::vector<sf::Vertex>>();
    return quads;
}

// The lights of a draw: light k is uLightPos[k], uLightRadius[k] and
// uLightFlicker[k], each array set at once.
void GiveLights(sf::Shader& shader, const LightList& list) {
    std::array<sf::Glsl::Vec2, kShaderLightLimit> positions{};
    std::array<float, kShaderLightLimit> radii{};
    std::array<float, kShaderLightLimit> flickers{};
    for (int k = 0; k < list.count; ++k) {
        const ShaderLight& l = list.lights[static_cast<std::size_t>(k)];
        positions[static_cast<std::size_t>(k)] = sf::Glsl::Vec2(l.x, l.y);
        radii[static_cast<std::size_t>(k)] = l.radius;
        flickers[static_cast<std::size_t>(k)] = l.flicker;
    }
    const auto n = static_cast<std::size_t>(list.count);
    shader.setUniformArray("uLightPos", positions.data(), n);
    shader.setUniformArray("uLightRadius", radii.data(), n);
    shader.setUniformArray("uLightFlicker", flickers.data(), n);
    shader.setUniform("uLightCount", list.count);
}

// Light k's flicker as the plan took it for this frame.
float FlickerOf(const FramePlan& plan, int k) {
    const auto at = static_cast<std::size_t>(k);
    return at < plan.lightFlicker.size() ? plan.lightFlicker[at] : 0.0f;
}

// A region's lights and its lit quads (vertices first to end of LitQuads).
struct LitRegion {
    LightList lights;
    std::size_t first = 0;
    std::size_t end = 0;
};
std::vector<LitRegion>& LitRegions() {
    static auto& regions = KeptForLife<std::vector<LitRegion>>();
    return regions;
}

// The lights of the list that reach into the rectangle, in list order.
LightList LightsReaching(const LightList& all, const LightRect& r) {
    LightList list;
    for (int i = 0; i < all.count; ++i)
        if (Reaches(all.lights[static_cast<std::size_t>(i)], r))
            list.lights[static_cast<std::size_t>(list.count++)] = all.lights[static_cast<std::size_t>(i)];
    return list;
}

void DrawLitTiles(sf::RenderTarget& target, const sf::Texture& source, sf::Shader& shader, const FramePlan& plan) {
    LightList all;
    all.count = std::min(static_cast<int>(plan.lights.size()), kShaderLightLimit);
    const float reachScale = plan.lighting.phase == LightPhase::kDay ? 1.0f : 1.5f;
    for (int i = 0; i < all.count; ++i) {
        const LightSource& l = plan.lights[static_cast<std::size_t>(i)];
        all.lights[static_cast<std::size_t>(i)] = {static_cast<float>(l.x - plan.offsetX - 24),
                                                   static_cast<float>(l.y - plan.offsetY - 24),
                                                   static_cast<float>(l.radius),
                                                   static_cast<float>(l.radius) * reachScale, FlickerOf(plan, i)};
    }
    const sf::Vector2u size = source.getSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    const auto level = static_cast<sf::Uint8>(std::clamp(plan.lighting.ambient, 0.0f, 1.0f) * 255.0f + 0.5f);
    const sf::Color shade(level, level, level);
    std::vector<sf::Vertex>& unlit = UnlitQuads();
    std::vector<sf::Vertex>& lit = LitQuads();
    unlit.clear();
    std::vector<LitRegion>& regions = LitRegions();
    regions.clear();
    lit.clear();
    for (int regionTop = 0; regionTop < height; regionTop += kLightRegion)
        for (int regionLeft = 0; regionLeft < width; regionLeft += kLightRegion) {
            const LightRect area{regionLeft, regionTop, std::min(regionLeft + kLightRegion, width),
                                 std::min(regionTop + kLightRegion, height)};
            LitRegion region{LightsReaching(all, area), lit.size(), lit.size()};
            for (int top = area.top; top < area.bottom; top += kLightTile)
                for (int left = area.left; left < area.right; left += kLightTile) {
                    const LightRect tile{left, top, std::min(left + kLightTile, area.right),
                                         std::min(top + kLightTile, area.bottom)};
                    const LightRect r = LitPartOf(region.lights, tile);
                    if (r.empty()) {
                        AddTintedRect(unlit, tile, shade);
                        continue;
                    }
                    // The tile round the lit part: the bands above and below
                    // it, and the pieces beside it.
                    AddTintedRect(unlit, {tile.left, tile.top, tile.right, r.top}, shade);
                    AddTintedRect(unlit, {tile.left, r.bottom, tile.right, tile.bottom}, shade);
                    AddTintedRect(unlit, {tile.left, r.top, r.left, r.bottom}, shade);
                    AddTintedRect(unlit, {r.right, r.top, tile.right, r.bottom}, shade);
                    AddTintedRect(lit, r, sf::Color::White);
                }
            region.end = lit.size();
            if (region.end > region.first) regions.push_back(region);
        }
    sf::RenderStates copy(sf::BlendNone);
    copy.texture = &source;
    if (!unlit.empty()) target.draw(unlit.data(), unlit.size(), sf::Quads, copy);

    sf::RenderStates states(sf::BlendNone);
    states.shader = &shader;
    states.texture = &source;
    for (const LitRegion& region : regions) {
        GiveLights(shader, region.lights);
        target.draw(lit.data() + region.first, region.end - region.first, sf::Quads, states);
    }
}
}  // namespace

AmbientLight SettleAmbient(const PlayerState& player, const LightingSchedule& schedule, int gameHour, int gameMinute,
                           bool frameHasLights) {
    AmbientLight light;
    if (player.isGhost) return light;
    if (player.darkness) {
        light.apply = true;
        light.ambient = 0.055f;
        light.phase = player.lightingMode == 2 ? LightPhase::kDawn : LightPhase::kDay;
        return light;
    }
    const uint8_t mode = player.lightingMode == 1 && player.lightingOverride ? 0 : player.lightingMode;
    switch (mode) {
        case 0:
        case 3:
            light.apply = frameHasLights;
            return light;
        case 2:
        case 6:
            return {true, 0.5f, LightPhase::kDawn};
        case 4:
            return {true, 0.15f, LightPhase::kNight};
        case 5:
            return {true, 0.5f, LightPhase::kDusk};
        case 1:
            break;
        default:
            return light;  // 7 and above: no lighting, lights included
    }

    const int now = gameHour * 60 + gameMinute;
    const int dayStart = Minutes(schedule.dayStartHour, schedule.dayStartMinute);
    const int dayEnd = Minutes(schedule.dayEndHour, schedule.dayEndMinute);
    const int nightStart = Minutes(schedule.nightStartHour, schedule.nightStartMinute);
    const int nightEnd = Minutes(schedule.nightEndHour, schedule.nightEndMinute);
    const bool night = (nightStart <= now && now <= nightEnd) ||
                       (nightStart > nightEnd && (now >= nightStart || now <= nightEnd));
    if (night) return {true, 0.15f, LightPhase::kNight};
    if (dayStart <= now && now <= dayEnd) {
        light.apply = frameHasLights;
        return light;
    }
    // The share of the way through dawn or dusk stays within 0 to 1 however
    // the server orders its four times.
    float share = 0;
    if (nightEnd < now && now < dayStart) {
        share = static_cast<float>(now - nightEnd - 1) / static_cast<float>(std::max(dayStart - nightEnd - 1, 1));
        light.ambient = 0.15f + 0.85f * std::clamp(share, 0.0f, 1.0f);
        light.phase = LightPhase::kDawn;
    } else {
        share = static_cast<float>(now - dayEnd - 1) / static_cast<float>(std::max(nightStart - dayEnd - 1, 1));
        light.ambient = 1.0f - 0.85f * std::clamp(share, 0.0f, 1.0f);
        light.phase = LightPhase::kDusk;
    }
    light.apply = light.ambient < 1.0f || frameHasLights;
    return light;
}

float LightFlicker(int k) {
    if (!g_flickerBuilt) BuildFlickerTable();
    if (k < 0 || k >= kFlickerSlots) return 0.13f;
    FlickerSlot& slot = g_flicker[static_cast<std::size_t>(k)];
    if (slot.framesLeft != 0) {
        --slot.framesLeft;
        return slot.value;
    }
    slot.state = slot.state * kLcgMultiplier + kLcgIncrement;
    SetFlickerFromState(slot);
    return slot.value;
}

void ResetLightFlicker() { g_flickerBuilt = false; }

void LightPixels(uint8_t* rgba, int width, int height, const AmbientLight& light, const std::vector<LightSource>& lights,
                 const std::vector<float>& flicker, int32_t offsetX, int32_t offsetY) {
    struct Lit {
        float x, y, rad, rad2, flicker;
    };
    std::vector<Lit> lit;
    lit.reserve(lights.size());
    const bool day = light.phase == LightPhase::kDay;
    for (std::size_t k = 0; k < lights.size(); ++k) {
        const float rad = static_cast<float>(lights[k].radius) * (day ? 1.0f : 1.5f);
        lit.push_back({static_cast<float>(lights[k].x - offsetX - 24), static_cast<float>(lights[k].y - offsetY - 24), rad,
                       rad * rad, k < flicker.size() ? flicker[k] : 0.0f});
    }
    const float a = light.ambient;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = rgba + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            const float r = p[0], g = p[1], b = p[2];
            float R = r * a, G = g * a, B = b * a;
            for (const Lit& l : lit) {
                const float dx = static_cast<float>(x) - l.x, dy = static_cast<float>(y) - l.y;
                const float d2 = dx * dx + dy * dy;
                if (d2 > l.rad2) continue;
                const float v = l.rad / std::max(d2, 0.001f) + 0.965f + l.flicker;
                float w = 0;
                if (day) {
                    w = std::min(v, 1.5f);
                    if (d2 > 0.375f * l.rad2) w *= 0.9f;
                    if (d2 > 0.625f * l.rad2) w *= 0.9f;
                    if (d2 > 0.875f * l.rad2) w *= 0.9f;
                } else {
                    w = std::min(1.8f * v, 2.5f);
                    if (d2 > 0.375f * l.rad2) w *= 0.9f;
                    if (d2 > 0.625f * l.rad2) w *= 0.75f;
                    if (d2 > 0.875f * l.rad2) w *= 0.65f;
                }
                if (w > 1) {
                    R += (w - 1 + 0.2f) * r;
                    G += (w - 1) * g;
                    B += (w - 1) * b;
                }
            }
            p[0] = static_cast<uint8_t>(std::clamp(R, 0.0f, 255.0f));
            p[1] = static_cast<uint8_t>(std::clamp(G, 0.0f, 255.0f));
            p[2] = static_cast<uint8_t>(std::clamp(B, 0.0f, 255.0f));
        }
    }
}

void GrayPixels(uint8_t* rgba, int width, int height) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        uint8_t* p = rgba + i * 4;
        const float l = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
        const float v = std::clamp(((l - 0.5f) * 0.9f + 0.5f) * 255.0f, 0.0f, 255.0f);
        p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
    }
}

void EnsureLightingTarget(const sf::RenderTexture& target) {
    MirroredRenderTexture& lighting = Lighting();
    if (lighting.texture) return;
    lighting.texture = std::make_unique<sf::RenderTexture>();
    lighting.texture->create(target.getSize().x, target.getSize().y);
    g_sceneKept = false;
    MakeMirror(lighting);
}

void ReleaseLightingTarget() {
    Lighting() = MirroredRenderTexture{};
    g_sceneInLightingTarget = false;
    g_sceneKept = false;
}

sf::RenderTexture& WorldLayersTarget(sf::RenderTexture& target, const FramePlan& plan, const sf::Color& ground) {
    g_sceneInLightingTarget = false;
    g_sceneKept = false;
    if (!plan.lighting.apply || !IsShaderReady(kLightingShader)) return target;
    EnsureLightingTarget(target);
    sf::RenderTexture& scene = *Lighting().texture;
    scene.setView(target.getView());
    scene.clear(ground);
    g_sceneInLightingTarget = true;
    g_sceneKept = true;
    NoteWhollyDrawnInto(Lighting());
    g_sceneDrawn = true;
    return scene;
}

bool ReuseKeptWorldLayers(const FramePlan& plan) {
    if (!plan.lighting.apply || !IsShaderReady(kLightingShader) || !Lighting().texture || !g_sceneKept)
        return false;
    g_sceneInLightingTarget = true;
    return true;
}

namespace {
// The lighting shader reads the world picture from the lighting texture and
// draws the lit picture into the world texture. A frame that drew its world
// layers straight into the world texture copies them over first.
void RunLightingShader(sf::RenderTexture& target, const FramePlan& plan) {
    EnsureLightingTarget(target);
    sf::RenderTexture& scene = *Lighting().texture;
    if (!g_sceneInLightingTarget) {
        g_sceneKept = false;
        NoteWhollyDrawnInto(Lighting());
        g_sceneDrawn = true;
        target.display();
        scene.setView(TextureView(scene));
        scene.draw(sf::Sprite(target.getTexture()), sf::RenderStates(sf::BlendNone));
    }
    // World layers drawn this frame are read from the lighting texture, at
    // the cost of one wait for the driver that their drawing needs anyway;
    // layers kept from a frame before are read from the mirror, copied once.
    const bool drawnThisFrame = g_sceneDrawn;
    g_sceneDrawn = false;
    g_sceneInLightingTarget = false;
    scene.display();
    const sf::Texture& picture = drawnThisFrame ? scene.getTexture() : ReadableTexture(Lighting());
    const sf::Vector2u size = target.getSize();
    target.setView(TextureView(target));
    sf::Shader& shader = GetShader(kLightingShader);
    shader.setUniform("uAmbient", plan.lighting.ambient);
    shader.setUniform("uAmbientColor", sf::Glsl::Vec3(1, 1, 1));
    shader.setUniform("uTargetSize", sf::Glsl::Vec2(static_cast<float>(size.x), static_cast<float>(size.y)));
    shader.setUniform("uGameTime", static_cast<int>(plan.lighting.phase));
    DrawLitTiles(target, picture, shader, plan);
}

// The grayscale shader: the finished world picture drawn through it onto the
// lighting texture, then back.
void RunGrayscaleShader(sf::RenderTexture& target) {
    EnsureLightingTarget(target);
    sf::RenderTexture& lighting = *Lighting().texture;
    g_sceneKept = false;  // the grey pass draws over the world layers there
    NoteWhollyDrawnInto(Lighting());
    target.display();
    lighting.setView(TextureView(lighting));
    lighting.clear(sf::Color::Black);
    sf::Shader& shader = GetShader(kGrayscaleShader);
    shader.setUniform("uGrayAmount", 1.0f);
    shader.setUniform("uContrast", 0.9f);
    sf::RenderStates states(sf::BlendNone);
    states.shader = &shader;
    lighting.draw(sf::Sprite(target.getTexture()), states);
    lighting.display();
    DrawBack(target, lighting.getTexture());
}
}  // namespace

void ApplyLighting(sf::RenderTexture& target, const FramePlan& plan) {
    if (!plan.lighting.apply) return;
    const sf::View worldView = target.getView();
    if (IsShaderReady(kLightingShader)) {
        RunLightingShader(target, plan);
    } else {
        RunProcessorPass(target, LightImage, &plan);
    }
    target.setView(worldView);
}

void ApplyGrayscale(sf::RenderTexture& target, bool isGhost) {
    if (!isGhost) return;
    if (IsShaderReady(kGrayscaleShader)) {
        RunGrayscaleShader(target);
    } else {
        RunProcessorPass(target, GrayImage, nullptr);
    }
}
