#include "game/effects/ParticleBursts.hpp"

engine::ParticleSettings ParticleBursts::WorldBurst(int count, engine::ParticleRange lifetime,
                                                    engine::ParticleRange speed, engine::ParticleRange size,
                                                    engine::ParticleColorRange color) {
    engine::ParticleSettings settings;
    // Emission is over after one short cycle, so the next effect can start a new burst right away.
    settings.duration = 0.1f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.rateOverTime = 0.0f;
    settings.bursts = {engine::ParticleBurst{0.0f, count, 1, 0.01f}};
    settings.simulationSpace = engine::ParticleSpace::World;
    settings.startLifetime = lifetime;
    settings.startSpeed = speed;
    settings.startSize = size;
    settings.startColor = color;
    settings.startRotation = {0.0f, 360.0f};
    return settings;
}
