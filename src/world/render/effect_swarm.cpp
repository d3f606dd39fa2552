/*
 * Moves and draws clouds of short-lived particles whose state is kept per effect slot between
 * frames. UpdateSwarm has to run before DrawSwarm: it sets the state up on first use, shifts it
 * when the target has moved and then calls StepSwarm for the frames that passed. A particle waits
 * out its delay, lives and moves, and is then placed anew by RespawnSwarmParticle. DrawSwarm only
 * reads that state and appends circles to the shape list.
 */
#include "world/render/effect_swarm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "world/render/effect_drawing.h"

namespace {
constexpr int32_t kMostSwarmSteps = 8;
// Equals the longest life a respawn asks for, so a particle starts at full strength only with that
// life. Being a double, it also keeps the fade from being an integer division.
constexpr double kFullLife = 14;

struct SwarmKind {
    uint8_t type;
    int32_t spawnRadius;
    int32_t particleCount;
    int32_t particleSize;
    SwarmMotion motion;
    sf::Color colour;
};
// The alpha of each colour is the peak opacity, which DrawSwarm scales down as life runs out.
const SwarmKind kSwarmKinds[] = {
    {99, 36, 60, 2, SwarmMotion::kSink, sf::Color(255, 234, 210, 92)},
    {142, 20, 40, 3, SwarmMotion::kJitter, sf::Color(170, 255, 170, 90)},
    {143, 30, 60, 1, SwarmMotion::kJitter, sf::Color(255, 226, 198, 82)},
    {144, 36, 60, 3, SwarmMotion::kRise, sf::Color(170, 190, 255, 90)},
};

const SwarmKind& KindOf(uint8_t type) {
    for (const SwarmKind& kind : kSwarmKinds)
        if (kind.type == type) return kind;
    // An unlisted type gets the first row, so callers always have a valid kind.
    return kSwarmKinds[0];
}

int32_t Random(int32_t a, int32_t b) { return GetEffectSeams().randomInRange(a, b); }

std::size_t At(int i) { return static_cast<std::size_t>(i); }

int32_t JitterStep() { return Random(0, 1) == 1 ? 1 : -1; }

void MoveParticle(SwarmState& swarm, int i) {
    switch (swarm.motion) {
        case SwarmMotion::kJitter:
            // Each axis moves by 1 or -1 and never by 0, so a jittering particle goes one pixel
            // diagonally at every step.
            swarm.stepX = JitterStep();
            swarm.stepY = JitterStep();
            swarm.x[At(i)] += swarm.stepX;
            swarm.y[At(i)] += swarm.stepY;
            break;
        case SwarmMotion::kRise: --swarm.y[At(i)]; break;
        case SwarmMotion::kSink: ++swarm.y[At(i)]; break;
        case SwarmMotion::kNone: break;
    }
}
}  // namespace

void RespawnSwarmParticle(SwarmState& swarm, int i) {
    if (i < 0 || i >= kMaxSwarmParticles) return;
    // The distance itself is drawn at random, not the area, so particles crowd towards the centre.
    // Distance 20 at 90 degrees lands at centreX, centreY + 20.
    const double r = Random(0, swarm.spawnRadius);
    const double angle = Random(0, 360) * std::numbers::pi / 180;
    swarm.x[At(i)] = swarm.centreX + static_cast<int32_t>(std::lround(std::cos(angle) * r));
    swarm.y[At(i)] = swarm.centreY + static_cast<int32_t>(std::lround(std::sin(angle) * r));
    swarm.life[At(i)] = Random(4, 14);
    swarm.delay[At(i)] = Random(0, 8);
}

void StepSwarm(SwarmState& swarm) {
    if (swarm.respawnAll) {
        for (int i = 0; i < swarm.particleCount; ++i) RespawnSwarmParticle(swarm, i);
        swarm.respawnAll = false;
    }
    // Only a particle with life left clears this; a step in which all are waiting or being
    // respawned leaves it set.
    bool idle = true;
    for (int i = 0; i < swarm.particleCount; ++i) {
        // Delay is tested before life, so a newborn waits at its place without ageing.
        if (swarm.delay[At(i)] > 0) {
            --swarm.delay[At(i)];
        } else if (swarm.life[At(i)] > 0) {
            --swarm.life[At(i)];
            idle = false;
            MoveParticle(swarm, i);
        } else {
            RespawnSwarmParticle(swarm, i);
        }
    }
    // Every particle burnt out: all of them are born again at the next step.
    if (idle) swarm.respawnAll = true;
}

void UpdateSwarm(const EffectDrawRequest& request, EffectSlot& slot) {
    const SwarmKind& kind = KindOf(request.effectType);
    SwarmState& swarm = GetSwarmState(request.slot);
    const int32_t centreX = request.targetX;
    const int32_t centreY = request.targetY + (request.effectType == 99 || request.effectType == 142 ? 10 : 0);
    if (!swarm.initialised) {
        swarm.centreX = centreX;
        swarm.centreY = centreY;
        swarm.initialised = true;
        swarm.respawnAll = true;
        swarm.stepX = swarm.stepY = 0;
        swarm.spawnRadius = kind.spawnRadius;
        swarm.particleCount = std::min(kind.particleCount, kMaxSwarmParticles);
        swarm.particleSize = kind.particleSize;
        swarm.motion = kind.motion;
        // One frame behind, so the first update makes exactly one step, and that step carries out
        // the pending respawn of all.
        slot.swarmFrame = slot.frame - 1;
    } else if (centreX != swarm.centreX || centreY != swarm.centreY) {
        // A walking target carries its swarm along.
        const int32_t dx = centreX - swarm.centreX, dy = centreY - swarm.centreY;
        // Waiting particles are shifted too, or they would later appear around the old centre.
        for (int i = 0; i < swarm.particleCount; ++i) {
            swarm.x[At(i)] += dx;
            swarm.y[At(i)] += dy;
        }
        swarm.centreX = centreX;
        swarm.centreY = centreY;
    }
    int32_t steps = slot.frame - slot.swarmFrame;
    // From frame 9 to 12 makes 3 steps, the same frame again makes none, and a counter that ran
    // backwards makes 1.
    if (steps > kMostSwarmSteps || steps < 0) steps = 1;
    for (int32_t n = 0; n < steps; ++n) StepSwarm(swarm);
    slot.swarmFrame = slot.frame;
}

void DrawSwarm(EffectShapes& out, const EffectDrawRequest& request) {
    const SwarmState& swarm = GetSwarmState(request.slot);
    const sf::Color colour = KindOf(request.effectType).colour;
    const auto slot = static_cast<int16_t>(request.slot);
    for (int i = 0; i < swarm.particleCount; ++i) {
        if (swarm.delay[At(i)] > 0 || swarm.life[At(i)] <= 0) continue;
        const double f = std::clamp(static_cast<double>(swarm.life[At(i)]) / kFullLife, 0.0, 1.0);
        const auto a = static_cast<int32_t>(colour.a * f);
        // The floors keep a dying particle visible. For type 99 with alpha 92, life 7 gives core
        // 46 and halo 15, while life 1 gives 6, raised to core 18 and halo 8.
        const int32_t core = a > 18 ? a : 18;
        const int32_t halo = core / 3 > 8 ? core / 3 : 8;
        const auto x = static_cast<float>(swarm.x[At(i)]), y = static_cast<float>(swarm.y[At(i)]);
        const auto size = static_cast<float>(swarm.particleSize);
        // The halo goes first, so the smaller core is drawn over it.
        AddFilledCircle(out, EffectPiece::kSwarmHalo, slot, x, y, size + 1,
                        sf::Color(colour.r, colour.g, colour.b, static_cast<uint8_t>(halo)));
        AddFilledCircle(out, EffectPiece::kSwarmCore, slot, x, y, size,
                        sf::Color(colour.r, colour.g, colour.b, static_cast<uint8_t>(core)));
    }
}

