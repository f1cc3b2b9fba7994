#include "game/player/PlayerPuffs.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"

namespace {

constexpr engine::Color DUST_LIGHT{1.0f, 0.97f, 0.9f, 1.0f};
constexpr engine::Color DUST_DARK{0.91f, 0.84f, 0.72f, 1.0f};
constexpr engine::Color AIR_LIGHT{1.0f, 1.0f, 1.0f, 0.9f};
constexpr engine::Color AIR_DARK{0.86f, 0.94f, 0.99f, 0.9f};

// What each puff of a burst gets at birth: seconds, world units per second, world units across.
struct Puffs {
    int count;
    engine::ParticleRange lifetime;
    engine::ParticleRange speed;
    engine::ParticleRange size;
    engine::ParticleColorRange color;
};

engine::ParticleSettings Burst(const Puffs& puffs, std::uint32_t seed, engine::ParticleShape shape) {
    engine::ParticleSettings settings;
    // One short cycle: emission is over at once, so the next landing or jump can puff again.
    settings.duration = engine::ParticleSystem::MIN_DURATION;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.rateOverTime = 0.0f;
    settings.bursts = {engine::ParticleBurst{0.0f, puffs.count, 1, 0.01f}};
    settings.startLifetime = puffs.lifetime;
    settings.startSpeed = puffs.speed;
    settings.startSize = puffs.size;
    settings.startColor = puffs.color;
    settings.startRotation = {0.0f, 360.0f};
    settings.simulationSpace = engine::ParticleSpace::World;
    settings.shape = shape;
    // Bursting out, then hanging and rising a little as they fade.
    settings.drag = 7.0f;
    settings.gravityModifier = -0.04f;
    settings.sizeOverLifetime = {{0.0f, 0.45f}, {0.25f, 1.0f}, {1.0f, 0.3f}};
    settings.colorOverLifetime = {{}, {{0.0f, 1.0f}, {0.55f, 0.9f}, {1.0f, 0.0f}}};
    settings.sprite = engine::Sprite::Load("effects/puff");
    settings.useAutoRandomSeed = false;
    settings.randomSeed = seed;
    return settings;
}

} // namespace

engine::ParticleSettings PlayerPuffs::Dust() {
    // A wide fan along the ground from a segment as wide as the feet.
    return Burst({16, {0.4f, 0.6f}, {3.0f, 6.5f}, {0.3f, 0.52f}, {DUST_LIGHT, DUST_DARK}}, 0x5eed0001u,
                 {engine::ParticleShape::Type::Cone, 0.35f, 84.0f});
}

engine::ParticleSettings PlayerPuffs::AirPuff() {
    // Pushed down and out: the emitter is turned upside down under the feet.
    return Burst({12, {0.35f, 0.5f}, {3.5f, 6.5f}, {0.28f, 0.46f}, {AIR_LIGHT, AIR_DARK}}, 0x5eed0002u,
                 {engine::ParticleShape::Type::Cone, 0.2f, 80.0f});
}

engine::ParticleSettings PlayerPuffs::WallPuff() {
    return Burst({10, {0.35f, 0.5f}, {2.5f, 4.5f}, {0.26f, 0.42f}, {AIR_LIGHT, DUST_LIGHT}}, 0x5eed0003u,
                 {engine::ParticleShape::Type::Circle, 0.18f});
}
