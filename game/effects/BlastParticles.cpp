/*
 * Describes the two halves of a blast as settings, each starting from a shared world burst and
 * then changing its shape, motion and fading. Callers get a fresh value each time, so changing one
 * effect leaves the others alone.
 */
#include "game/effects/BlastParticles.hpp"

#include "engine/render/Sprite.hpp"
#include "game/core/utils/GameLayers.hpp"
#include "game/effects/ParticleBursts.hpp"

namespace {

// A burst from a circle of `radius` world units with a fixed seed of its own.
void FromCircle(engine::ParticleSettings& settings, float radius, std::uint32_t seed) {
    settings.shape = {engine::ParticleShape::Type::Circle, radius};
    // Automatic seeding has to be off for the fixed seed below to count.
    settings.useAutoRandomSeed = false;
    settings.randomSeed = seed;
}

} // namespace

engine::ParticleSettings BlastParticles::Smoke() {
    engine::ParticleSettings settings =
        ParticleBursts::WorldBurst(26, {0.7f, 1.2f}, {2.5f, 7.0f}, {0.8f, 1.6f},
                                   {engine::Color::FromHex("#E3EBF2"), engine::Color::FromHex("#7F8DAB")});
    FromCircle(settings, 0.35f, 0xb1a57001u);
    // Strong drag brakes the fast burst into a ball, and the negative gravity on the next line
    // then lets it drift upwards.
    settings.drag = 4.5f;
    settings.gravityModifier = -0.12f;
    // Pairs of life share and size factor: a puff opens from 0.4 to full size in the first fifth
    // of its life, then swells to 1.25 while it fades.
    settings.sizeOverLifetime = {{0.0f, 0.4f}, {0.2f, 1.0f}, {1.0f, 1.25f}};
    settings.colorOverLifetime = {{}, {{0.0f, 1.0f}, {0.5f, 0.85f}, {1.0f, 0.0f}}};
    settings.sprite = engine::Sprite::Load("effects/puff");
    return settings;
}

engine::ParticleSettings BlastParticles::Sparks() {
    engine::ParticleSettings settings =
        ParticleBursts::WorldBurst(34, {0.25f, 0.55f}, {7.0f, 15.0f}, {0.08f, 0.2f},
                                   {engine::Color::FromHex("#FFC93C"), engine::Color::FromHex("#FFF7E6")});
    FromCircle(settings, 0.15f, 0xb1a57002u);
    settings.drag = 1.5f;
    settings.gravityModifier = 1.2f;
    settings.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    settings.colorOverLifetime = {{}, {{0.0f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}}};
    settings.blend = engine::BlendMode::Additive;
    // They skip off the ground instead of sinking into it, and cool faster for each bounce.
    settings.collision = {1 << GROUND_LAYER, 0.35f, 0.3f};
    return settings;
}
