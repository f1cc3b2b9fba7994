#pragma once
// The common start of the one-shot effects (death puffs, blasts): a single short burst of particles
// that stay in the world where they were emitted, played only when asked, so the emitter can move on
// to the next effect at once.

#include "engine/render/ParticleSettings.hpp"

class ParticleBursts {
public:
    // `count` world-space particles at once, each with what it gets at birth: seconds, world units
    // per second, world units across, colour; any rotation.
    static engine::ParticleSettings WorldBurst(int count, engine::ParticleRange lifetime,
                                               engine::ParticleRange speed, engine::ParticleRange size,
                                               engine::ParticleColorRange color);
};
