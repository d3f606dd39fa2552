/*
 * Runs the animation state of a fixed set of effect slots, each with a matching swarm state.
 * SetEffectSlot starts a slot when its pair of id and type changes and leaves a running one alone,
 * so it can be called repeatedly with the same pair. AdvanceEffectSlot then turns elapsed time
 * into whole frames at the type's rate, and either loops, ends or holds the animation. InitEffects
 * must come first: until it fills the frame limits, one-shot types have none and would not
 * advance.
 */
#include "world/effects.h"

#include <algorithm>
#include <cstddef>
#include <random>

#include "shell/base/clock.h"

namespace {
// Caps the jump after a stall or a time without drawing: at 50 ms a frame, 250 ms is 5 frames.
constexpr int64_t kLongestAdvanceMs = 250;
// Keeps the frame number of a long-running loop far from integer overflow.
constexpr int32_t kLoopingFrameWrap = 1000000;
constexpr uint8_t kHeldLastFrameType = 140;  // stays on its last frame while the pair stays

// The value is a frame count in kFrameLimits and milliseconds in kFrameDurations.
struct TypeFrames {
    uint8_t type;
    int32_t value;
};

// Frames of the one-shot types; every other type has none.
constexpr TypeFrames kFrameLimits[] = {
    {140, 1},  {138, 6},  {137, 7},  {139, 7},  {112, 9},  {113, 12}, {123, 12}, {124, 12}, {125, 12},
    {126, 12}, {152, 12}, {162, 12}, {163, 12}, {173, 12}, {127, 14}, {134, 19}, {175, 19}, {101, 20},
    {111, 20}, {176, 20}, {186, 20}, {135, 21}, {136, 21}, {133, 23}, {128, 30}, {129, 30}, {130, 30},
    {131, 30}, {132, 30}, {141, 30},
};

// Milliseconds per frame of the types that have a rate of their own.
constexpr TypeFrames kFrameDurations[] = {
    {94, 40},  {95, 40},  {98, 40},  {147, 40}, {148, 40}, {149, 40}, {150, 40}, {151, 40}, {187, 40},
    {92, 50},  {174, 50}, {90, 55},  {96, 55},  {97, 55},  {139, 55}, {146, 55}, {99, 60},  {142, 60},
    {143, 60}, {144, 60}, {100, 65}, {145, 65}, {91, 66},  {138, 100},
};
constexpr int32_t kSpriteSheetFrameMs = 66;
constexpr int32_t kOtherFrameMs = 50;

// Holds the same types as kFrameLimits, so each type with a frame limit is also a sheet type.
constexpr uint8_t kSpriteSheetTypes[] = {101, 111, 112, 113, 123, 124, 125, 126, 127, 128,
                                         129, 130, 131, 132, 133, 134, 135, 136, 137, 138,
                                         139, 140, 141, 152, 162, 163, 173, 175, 176, 186};

// Indexed by a uint8_t type, so 256 entries cover each possible value.
std::array<int32_t, 256> g_effectFrameLimits{};
std::array<EffectSlot, kEffectAnimationSlots> g_slots;
std::array<SwarmState, kEffectAnimationSlots> g_swarms;

bool IsSlot(int32_t slot) { return slot >= 0 && slot < kEffectAnimationSlots; }

// A swarm is rebuilt from scratch whenever its slot starts or is reset.
void ForgetSwarm(int32_t slot) {
    SwarmState& swarm = g_swarms[static_cast<std::size_t>(slot)];
    swarm.initialised = false;
    swarm.respawnAll = true;
}

// The same pair in the same slot gets the same seed again, while two slots showing one pair get
// different seeds. The unsigned products wrap modulo 2^32.
uint32_t StartSeed(uint16_t effectId, uint8_t effectType, int32_t slot) {
    return (uint32_t{effectId} * 2654435761u) ^ (uint32_t{effectType} * 40503u) ^
           (static_cast<uint32_t>(slot) * 131071u);
}

uint64_t RealNow() { return NowMs(); }
}  // namespace

EffectSeams& GetEffectSeams() {
    static EffectSeams seams{RealNow, EffectRandomInRange};
    return seams;
}

void InitEffects() {
    g_effectFrameLimits.fill(0);
    for (const TypeFrames& row : kFrameLimits) g_effectFrameLimits[row.type] = row.value;
    for (int32_t k = 0; k < kEffectAnimationSlots; ++k) {
        g_slots[static_cast<std::size_t>(k)] = EffectSlot{};
        ForgetSwarm(k);
    }
}

void SetEffectSlot(int32_t slot, uint16_t effectId, uint8_t effectType) {
    if (!IsSlot(slot)) return;
    EffectSlot& s = g_slots[static_cast<std::size_t>(slot)];
    // One zero is enough to empty the slot. This also clears the finished flag, so the same pair
    // can play again afterwards.
    if (effectId == 0 || effectType == 0) {
        ForgetSwarm(slot);
        s = EffectSlot{};
        return;
    }
    // A new pair discards everything of the old one, including its flame grid and finished flag,
    // and then starts below.
    if (s.effectId != effectId || s.effectType != effectType) {
        s = EffectSlot{};
    } else if (s.finished) {
        return;  // the ended animation stays ended
    }
    // Only a running slot with an unchanged pair is still active here; it keeps its frame and
    // time.
    if (s.active) return;
    s.active = true;
    s.finished = false;
    s.effectId = effectId;
    s.effectType = effectType;
    s.frame = 0;
    s.frameFraction = 0;
    s.lastTimeMs = static_cast<int64_t>(GetEffectSeams().nowMs());
    // Below frame 0, so not even the first frame counts as stepped for the swarm.
    s.swarmFrame = -1;
    s.seed = StartSeed(effectId, effectType, slot);
    ForgetSwarm(slot);
}

bool AdvanceEffectSlot(int32_t slot) {
    if (!IsSlot(slot)) return false;
    EffectSlot& s = g_slots[static_cast<std::size_t>(slot)];
    if (!s.active) return false;
    // Signed, so that a clock that went back gives a negative difference, which is limited to 0.
    const int64_t now = static_cast<int64_t>(GetEffectSeams().nowMs());
    // A running slot always holds a time: its start set one.
    const int64_t elapsed = std::clamp<int64_t>(now - s.lastTimeMs, 0, kLongestAdvanceMs);
    // Time beyond the cap is dropped, not caught up on later calls.
    s.lastTimeMs = now;

    // The remainder carries over, so no time is lost to rounding: 100 ms at 40 ms a frame is 2.5,
    // which counts 2 frames and keeps 0.5.
    s.frameFraction += static_cast<double>(elapsed) / static_cast<double>(EffectFrameMs(s.effectType));
    if (s.frameFraction < 1) return true;
    const double whole = static_cast<double>(static_cast<int64_t>(s.frameFraction));
    s.frameFraction -= whole;
    const auto n = static_cast<int32_t>(whole);

    if (IsLoopingEffect(s.effectType)) {
        s.frame += n;
        if (s.frame > kLoopingFrameWrap) s.frame = 0;
        return true;
    }
    const int32_t limit = g_effectFrameLimits[s.effectType];
    // A type that neither loops nor has a limit stays active with its frame number unchanged until
    // its slot is set to another pair.
    if (limit <= 0) return true;
    s.frame += n;
    // A jump of several frames can pass the last one: that ends it too.
    if (s.frame >= limit) {
        // With its limit of 1, this type is held at frame 0 and stays active.
        if (s.effectType == kHeldLastFrameType) {
            s.frame = limit - 1;
        } else {
            s.active = false;
            s.finished = true;
        }
    }
    // False already in the call that ends the animation: with a limit of 6, frames 0 to 5 are
    // active and reaching 6 ends it.
    return s.active;
}

EffectSlot& GetEffectSlot(int32_t slot) {
    if (IsSlot(slot)) return g_slots[static_cast<std::size_t>(slot)];
    // One shared object, cleared on each such call: writes to it do not last, and two references
    // from bad slot numbers are the same object.
    static EffectSlot nowhere;
    nowhere = EffectSlot{};
    return nowhere;
}

SwarmState& GetSwarmState(int32_t slot) {
    if (IsSlot(slot)) return g_swarms[static_cast<std::size_t>(slot)];
    static SwarmState nowhere;
    nowhere = SwarmState{};
    return nowhere;
}

const std::array<int32_t, 256>& EffectFrameLimits() { return g_effectFrameLimits; }

int32_t EffectFrameMs(uint8_t effectType) {
    // A rate of its own goes before the sheet rate: types 138 and 139 are sheet types but take 100
    // and 55 ms, not 66.
    for (const TypeFrames& row : kFrameDurations)
        if (row.type == effectType) return row.value;
    return IsSpriteSheetEffect(effectType) ? kSpriteSheetFrameMs : kOtherFrameMs;
}

bool IsLoopingEffect(uint8_t t) {
    return t == 90 || t == 91 || t == 92 || (t >= 94 && t <= 100) || (t >= 142 && t <= 151) || t == 174 || t == 187;
}

bool IsSpriteSheetEffect(uint8_t effectType) {
    return std::find(std::begin(kSpriteSheetTypes), std::end(kSpriteSheetTypes), effectType) !=
           std::end(kSpriteSheetTypes);
}

uint32_t NextEffectNumber(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state;
}

int32_t EffectRandomInRange(int32_t a, int32_t b) {
    thread_local std::mt19937 engine{std::random_device{}()};
    // The distribution requires its lower bound first, so the arguments may come in either order:
    // (5, 2) draws from 2 to 5.
    std::uniform_int_distribution<int32_t> pick(std::min(a, b), std::max(a, b));
    return pick(engine);
}
