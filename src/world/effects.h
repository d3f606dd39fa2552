#pragma once
// The running state of the spell, missile and aura effects of the game area:
// one EffectSlot per slot of the ActiveEffectTable, started, kept and stopped
// by SetEffectSlot when the slot's (id, type) pair changes, and advanced by
// elapsed time at the rate of its type. One-shot animations end after their
// last frame; looping ones run until their slot is reset. Drawing is
// world/render/effect_drawing.h. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

// A rectangle in view space, as the renderer records where it drew a cell.
struct EffectRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    friend bool operator==(const EffectRect&, const EffectRect&) = default;
};

// One slot's drawing this frame, as the renderer describes the two cells.
struct EffectDrawRequest {
    int32_t slot = 0;
    uint16_t effectId = 0;
    uint8_t effectType = 0;
    int32_t targetCell = 0;
    int32_t sourceCell = 0;
    int32_t targetX = 0;  // centre of the target's drawn rectangle: (x + w / 2, y + (h - 14) / 2)
    int32_t targetY = 0;
    int32_t sourceX = 0;
    int32_t sourceY = 0;
    EffectRect targetGeometry;
    EffectRect sourceGeometry;
    EffectRect targetRect;  // where the cell's creature was drawn, with its walking offset
    EffectRect sourceRect;
    bool targetHasCreature = false;
    bool sourceHasCreature = false;
};

inline constexpr int kEffectAnimationSlots = 25;

// One pixel of a flame grid; row 0 is the bottom. A cell is live while
// age < life. Colours are 0 to 65535.
struct FlameCell {
    int32_t life = 0;
    int32_t age = 0;
    int32_t baseRed = 0;
    int32_t baseGreen = 0;
    int32_t baseBlue = 0;
    int32_t shownRed = 0;
    int32_t shownGreen = 0;
    int32_t shownBlue = 0;
    int32_t column = 0;
    int32_t row = 0;
};

struct EffectSlot {
    bool active = false;    // the animation runs and is drawn
    bool finished = false;  // a one-shot of this pair has ended; not replayed while the pair stays
    uint16_t effectId = 0;
    uint8_t effectType = 0;
    int32_t frame = 0;           // frames advanced since the start
    double frameFraction = 0;    // the part of a frame not yet counted
    int64_t lastTimeMs = 0;      // NowMs of the start or of the last advance
    uint32_t seed = 0;           // the slot's effect sequence
    int32_t swarmFrame = 0;      // the frame up to which the swarm was stepped; -1 at start

    // The flame grid (world/render/effect_flame.h).
    bool flameBuilt = false;
    int32_t flameLastFrame = 0;
    int32_t flameX = 0;  // grid origin, pixels of the game area
    int32_t flameY = 0;
    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    int32_t lifeMode = 0;
    int32_t colourStyle = 0;
    int32_t neighbourMode = 0;
    int32_t flameStartFrame = 0;
    int32_t fadeFrames = 0;
    float warmupFraction = 0;
    std::vector<FlameCell> flameCells;
};

inline constexpr int kMaxSwarmParticles = 100;

enum class SwarmMotion : int32_t { kNone = 0, kJitter = 1, kRise = 2, kSink = 3 };

// The particles of one slot's swarm (types 99, 142, 143, 144).
struct SwarmState {
    int32_t centreX = 0;
    int32_t centreY = 0;
    int32_t spawnRadius = 0;
    bool initialised = false;
    int32_t particleCount = 0;
    int32_t particleSize = 0;
    std::array<int32_t, kMaxSwarmParticles> x{};
    std::array<int32_t, kMaxSwarmParticles> y{};
    std::array<int32_t, kMaxSwarmParticles> life{};
    std::array<int32_t, kMaxSwarmParticles> delay{};
    bool respawnAll = false;
    int32_t stepX = 0;
    int32_t stepY = 0;
    SwarmMotion motion = SwarmMotion::kNone;
};

// The clock of the advance and the random source of the swarms.
struct EffectSeams {
    uint64_t (*nowMs)();
    int32_t (*randomInRange)(int32_t a, int32_t b);
};
// Defaults to NowMs and EffectRandomInRange.
EffectSeams& GetEffectSeams();

// Start-up: the frame limits of the one-shot types and every slot empty.
void InitEffects();
// Starts, keeps or stops the animation of slot 0 to 24 for the pair; the
// pair (0, 0) resets it. Other slots are ignored.
void SetEffectSlot(int32_t slot, uint16_t effectId, uint8_t effectType);
// The first thing a slot's drawing does each time: counts the whole frames
// elapsed since the last advance (at most 250 ms), and ends a one-shot that
// reached its last frame. Returns whether the slot is still active.
bool AdvanceEffectSlot(int32_t slot);

// Slot 0 to 24; any other number reads as an empty slot that nothing keeps.
EffectSlot& GetEffectSlot(int32_t slot);
SwarmState& GetSwarmState(int32_t slot);

// The number of frames of each one-shot type, by type (0 for the others).
const std::array<int32_t, 256>& EffectFrameLimits();
// Milliseconds per frame of a type.
int32_t EffectFrameMs(uint8_t effectType);
bool IsLoopingEffect(uint8_t effectType);
// Types drawn from an effect picture sheet.
bool IsSpriteSheetEffect(uint8_t effectType);

// The effect generator rule: next = s * 1664525 + 1013904223 (mod 2^32);
// advances s and returns the new value.
uint32_t NextEffectNumber(uint32_t& state);

// Uniform between min(a, b) and max(a, b) inclusive, from a Mersenne twister
// each thread seeds once from the system's random device.
int32_t EffectRandomInRange(int32_t a, int32_t b);
