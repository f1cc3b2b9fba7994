#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleCurve.hpp"
#include "engine/render/ParticleGradient.hpp"
#include "engine/render/ParticleRandom.hpp"
#include "engine/render/ParticleShape.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Sprite;

// A value drawn for each new particle: the constant itself when min equals max (which costs no draw),
// otherwise uniform between the two.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr ParticleRange() = default;
    // A constant, so settings read `startSize = 0.3f`.
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float min_, float max_) : min(min_), max(max_) {}

    float Sample(ParticleRandom& random) const { return min == max ? min : random.Range(min, max); }
};

// A colour drawn for each new particle: the constant itself, or a blend at a random point between two.
struct ParticleColorRange {
    Color min;
    Color max;

    constexpr ParticleColorRange() = default;
    constexpr ParticleColorRange(Color value) : min(value), max(value) {}
    constexpr ParticleColorRange(Color min_, Color max_) : min(min_), max(max_) {}

    Color Sample(ParticleRandom& random) const {
        return min == max ? min : Color::Lerp(min, max, random.Value());
    }
};

// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` seconds apart.
struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};

// How particles meet the colliders of the physics world: each frame a particle's move is a segment
// cast against the layers of `collidesWith` (trigger colliders never count, nor a collider the move
// starts inside). A particle that hits loses the fraction `lifetimeLoss` of its lifetime (1 ends it
// there) and leaves the surface with its speed times `bounce`; every hit is reported to
// `ParticleSystem::collided`.
struct ParticleCollision {
    // A layer mask; 0 keeps the particles out of the physics world.
    int collidesWith = 0;
    float bounce = 0.0f;
    float lifetimeLoss = 1.0f;
};

// Where live particles are kept: in the emitter's local space, so they move, turn and mirror with it
// (a flame on a torch), or in the world, so they stay where they were emitted and the emitter can move
// on (dust left behind, a missile's trail).
enum class ParticleSpace : std::uint8_t { Local, World };

// What the system does to its object once it has stopped emitting and its last particle has died.
enum class ParticleStopAction : std::uint8_t { None, Disable, Destroy };

// Everything that shapes a particle system, as one value so a template can fill it in one place and a
// system can hand it on. Times are seconds of game time, distances world units (the emitter's local
// units for the shape and for local-space particles), angles degrees counter-clockwise.
struct ParticleSettings {
    // One emission cycle: rate emission and bursts run over `duration`, then start again when looping;
    // otherwise the system stops emitting and lets its particles finish.
    float duration = 5.0f;
    bool looping = true;
    // Start playing before the first update, and again whenever the object is enabled afterwards.
    bool playOnAwake = true;

    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    ParticleRange startRotation{0.0f};
    ParticleColorRange startColor{Color::white()};

    // Multiplies the particle gravity (ParticleSystem::GRAVITY); negative values make smoke rise.
    float gravityModifier = 0.0f;
    // The fraction of its speed a particle loses per second, so puffs burst out and then hang.
    float drag = 0.0f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    // New particles beyond this many live ones are not emitted.
    int maxParticles = 1000;

    // Particles per second over the cycle, spread evenly in time (and, for world-space particles, along
    // the path the emitter took during the frame).
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    ParticleCollision collision;

    // Multiply the start size and start colour over each particle's life.
    ParticleCurve sizeOverLifetime;
    ParticleGradient colorOverLifetime;

    // The image of each particle, tinted by its colour; none draws a soft round dot.
    std::shared_ptr<const Sprite> sprite;
    BlendMode blend = BlendMode::Alpha;

    ParticleStopAction stopAction = ParticleStopAction::None;
    // When the emitter is destroyed while particles live, they are handed to a new object of their own
    // that lets them finish and then destroys itself.
    bool finishParticlesOnDestroy = false;

    // Each Play from a stopped system seeds the system's own generator with one draw from the global
    // engine::Random stream; with `useAutoRandomSeed` off it uses `randomSeed` instead and leaves the
    // global stream alone, so the same settings give the same particles every time.
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;
};

} // namespace engine
