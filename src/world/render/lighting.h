// The whole-picture passes of the game area: lighting by the time of day with
// the light of torches, fires and glowing items, and the grey picture of a
// ghost. Each runs through its fragment shader when that is ready and
// otherwise computes the same picture on the processor.
#pragma once

#include <cstdint>
#include <vector>

#include "state/game_state.h"
#include "state/lighting_schedule.h"
#include "world/render/frame_plan.h"

namespace sf {
class Color;
class RenderTexture;
}

// The ambient factor and phase of a frame, from the player's lighting mode,
// the darkness and override flags, the schedule and the game time. apply is
// false when the pass leaves the picture as it is (a ghost, lighting modes of
// 7 and above, or a day without lights).
AmbientLight SettleAmbient(const PlayerState& player, const LightingSchedule& schedule, int gameHour, int gameMinute,
                           bool frameHasLights);

// The flicker of light slot k for this call: a value from 0.01 to 0.25 held
// for 3 to 6 calls; slots above 99 give 0.13.
float LightFlicker(int k);
// The flicker table back to its first-call state.
void ResetLightFlicker();

// The processor form of the lighting pass on an RGBA picture of width x
// height pixels, rows from the top; lights in view space with the frame's
// step offsets; flicker[k] is light k's flicker.
void LightPixels(uint8_t* rgba, int width, int height, const AmbientLight& light, const std::vector<LightSource>& lights,
                 const std::vector<float>& flicker, int32_t offsetX, int32_t offsetY);
// The processor form of the grayscale pass.
void GrayPixels(uint8_t* rgba, int width, int height);

// The shader path lights at most this many lights; the processor all of them.
inline constexpr int kShaderLightLimit = 32;

// Creates the lighting render texture with the target's size unless it
// exists; the grayscale pass draws through it.
void EnsureLightingTarget(const sf::RenderTexture& target);
// Drops it; the next pass makes it again (the world view's layout and reset).
void ReleaseLightingTarget();

// Where the frame's world layers are drawn: the target itself, or, when the
// lighting shader will light the frame, the lighting texture (cleared to the
// ground colour the target was cleared to, with the target's view), from
// which ApplyLighting draws the lit picture into the target.
sf::RenderTexture& WorldLayersTarget(sf::RenderTexture& target, const FramePlan& plan, const sf::Color& ground);

// The world layers last drawn into the lighting texture are still there (no
// grey pass, release or other drawing since) and the lighting shader will
// light this frame: true, and ApplyLighting lights them again without their
// being drawn (the caller knows the frame's layers are the same).
bool ReuseKeptWorldLayers(const FramePlan& plan);

// Lights the finished world picture in target, whose view shows
// (offsetX + 24, offsetY + 24, 512, 512); the view is restored afterwards.
void ApplyLighting(sf::RenderTexture& target, const FramePlan& plan);
// Turns the picture grey while the player is a ghost; the view is left at
// (0, 0, width, height).
void ApplyGrayscale(sf::RenderTexture& target, bool isGhost);
