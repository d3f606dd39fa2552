// The particle swarms of effect types 99, 142, 143 and 144: up to 100
// particles around the target that live a few frames each, jitter, rise or
// sink, and are born again around the centre. The swarm's random numbers come
// from EffectSeams::randomInRange, not from the slot's sequence.
#pragma once

#include "world/effects.h"
#include "world/render/effect_shapes.h"

// Builds the swarm on its first draw, carries it with a moving target and
// steps it by the frames the slot advanced (at most 8; a jump counts as 1).
void UpdateSwarm(const EffectDrawRequest& request, EffectSlot& slot);
// The living particles of the request's swarm, each a halo and a core.
void DrawSwarm(EffectShapes& out, const EffectDrawRequest& request);

// One step of every particle (the respawn of all first when it is due).
void StepSwarm(SwarmState& swarm);
// Particle i born again around the centre.
void RespawnSwarmParticle(SwarmState& swarm, int i);
