// One frame of the game area as a list of what to draw: each picture with its
// sheet, source rectangle, place, tint and blend, in drawing order, and the
// whole-picture passes between them. The passes of the renderer fill it from
// the game state; frame_submit.h hands it to the graphics library. Tests read
// it without a display.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/graphics_tables.h"
#include "data/screen_geometry.h"
#include "data/tint_tables.h"
#include "world/effects.h"
#include "world/render/effect_shapes.h"
#include "world/render/overlay_commands.h"
#include "world/texture_sheets.h"

enum class SpriteBlend : uint8_t {
    kAlpha,     // normal alpha blending: the world, creatures and items
    kAdditive,  // effects and glows
};

// What a picture is, so that a reader of the plan can tell the layers apart.
enum class SpritePart : uint8_t {
    kFloor,
    kGroundOverlay,
    kObject,
    kItem,
    kSparkle,
    kEffectUnder,
    kWaterUnderFigure,
    kMonster,
    kBody,
    kGhost,
    kBack,
    kLegs,
    kTorso,
    kArms,
    kHair,
    kHead,
    kShield,
    kWeapon,
    kTop,
    kEffectOver,
    kEffect,  // a spell or missile effect: request `source.left` of the plan's effect list
    kTargetMarker,
};

inline constexpr int16_t kNoCell = -1;

struct SpriteCommand {
    TextureSheetId sheet = SHEET_COUNT;
    PictureRect source;
    int32_t x = 0;  // top-left corner, view space
    int32_t y = 0;
    bool tinted = false;  // drawn through the colorize pass with tint
    bool preserveRed = false;
    SpriteTint tint;
    SpriteBlend blend = SpriteBlend::kAlpha;
    SpritePart part = SpritePart::kFloor;
    int16_t cell = kNoCell;
    friend bool operator==(const SpriteCommand&, const SpriteCommand&) = default;
};

// A light in view space.
struct LightSource {
    int32_t x = 0;
    int32_t y = 0;
    int32_t radius = 0;
    friend bool operator==(const LightSource&, const LightSource&) = default;
};
inline constexpr int kMaxFrameLights = 100;

// The per-frame record that the passes share; zeroed at the start of a frame.
struct FrameRenderState {
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    std::array<uint8_t, kScreenCellCount> cellHasContent{};
    std::array<uint8_t, kScreenCellCount> cellHasEffect{};
    int32_t openDoorCount = 0;
    std::array<LightSource, kMaxFrameLights> lights{};
    int32_t lightCount = 0;
};

// Appends a light while fewer than 100 are held; later ones are dropped.
void AddFrameLight(FrameRenderState& frame, int32_t x, int32_t y, int32_t radius);

// The ambient phase of the lighting pass.
enum class LightPhase : int32_t { kDay = 0, kDawn = 1, kNight = 2, kDusk = 3 };

// What the lighting pass does this frame (lighting.h settles it).
struct AmbientLight {
    bool apply = false;  // false: the picture is left as it is
    float ambient = 1;
    LightPhase phase = LightPhase::kDay;
    friend bool operator==(const AmbientLight&, const AmbientLight&) = default;
};

struct FramePlan {
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    std::vector<SpriteCommand> world;    // the map layers and creatures, before lighting
    std::vector<EffectDrawRequest> effects;  // drawn where their kEffect entry stands in `world`
    std::vector<EffectShapeRange> effectDrawn;  // the shapes of each request, parallel to `effects`
    EffectShapes effectShapes;
    AmbientLight lighting;
    std::vector<LightSource> lights;     // the frame's lights, in list order
    // Each light's flicker for this frame, taken once while the plan is built
    // when the lighting applies; empty otherwise.
    std::vector<float> lightFlicker;
    std::vector<SpriteCommand> markers;  // target markers, drawn after lighting
    OverlayList overlays;                // labels, bubbles, bars and message lines, after the markers
    bool grayscale = false;              // the ghost pass, last
};

// Whether two plans draw the same picture but perhaps for the torches'
// flicker: the same offsets, pictures, effect shapes, lighting with its
// lights, markers, overlays and grey (the effects' requests, from which the
// shapes came, are not compared).
bool SameButFlicker(const FramePlan& a, const FramePlan& b);
// The same world layers before the lighting: offsets, pictures and effect shapes.
bool SameWorldLayers(const FramePlan& a, const FramePlan& b);

// Empties the lists and keeps their capacity.
void ClearFramePlan(FramePlan& plan, int32_t offsetX, int32_t offsetY);
