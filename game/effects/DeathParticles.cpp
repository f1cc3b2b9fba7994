/*
 * Fills in the settings of the poof and the blood drops, both from the same kind of world burst.
 * The poof is braked hard and floats, while the drops keep their speed and fall.
 */
#include "game/effects/DeathParticles.hpp"

#include "game/effects/ParticleBursts.hpp"

#include "engine/render/Sprite.hpp"

engine::ParticleSettings DeathParticles::NoBlood() {
    engine::ParticleSettings settings =
        ParticleBursts::WorldBurst(22, {0.5f, 0.75f}, {3.0f, 5.0f}, {0.55f, 0.9f},
                                   {engine::Color::white(), engine::Color::FromHex("#FFF1C2")});
    settings.drag = 6.0f;
    settings.gravityModifier = -0.08f;
    settings.shape = {engine::ParticleShape::Type::Circle, 0.2f};
    // A puff swells from half size to 1.1 at 30% of its life, then shrinks to 0.35 as its opacity
    // drops to zero.
    settings.sizeOverLifetime = {{0.0f, 0.5f}, {0.3f, 1.1f}, {1.0f, 0.35f}};
    settings.colorOverLifetime = {{}, {{0.0f, 1.0f}, {0.6f, 0.95f}, {1.0f, 0.0f}}};
    settings.sprite = engine::Sprite::Load("effects/puff");
    return settings;
}

engine::ParticleSettings DeathParticles::Blood() {
    engine::ParticleSettings settings =
        ParticleBursts::WorldBurst(26, {0.55f, 0.9f}, {4.0f, 8.5f}, {0.12f, 0.3f},
                                   {engine::Color::FromHex("#F2475A"), engine::Color::FromHex("#C42540")});
    // Flung up within 70 degrees of straight up, then falling hard.
    settings.shape = {engine::ParticleShape::Type::Cone, 0.15f, 70.0f};
    settings.gravityModifier = 1.6f;
    // A tenth of the poof's drag, so the drops fly in arcs shaped mainly by gravity.
    settings.drag = 0.6f;
    settings.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.45f}};
    settings.colorOverLifetime = {{}, {{0.0f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}}};
    settings.sprite = engine::Sprite::Load("effects/blood_drop");
    return settings;
}
