#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Event.hpp"
#include "engine/render/ParticleSettings.hpp"
#include "engine/render/Renderer.hpp"

#include <span>
#include <vector>

namespace engine {

class Collider2D;

// One particle meeting a collider (see `ParticleCollision`), in world units.
struct ParticleHit {
    Collider2D& collider;
    Vector2 point;
    // The surface normal at the hit, facing where the particle came from.
    Vector2 normal;
};

// A particle system: an emitter that sends out short-lived textured quads (dust, puffs, sparks, blood)
// and simulates them on game time, so a paused game freezes them.
//
// While playing it runs through emission cycles of `duration` seconds: particles come at the rate per
// second and in the bursts of the settings, from the emission shape, each with a lifetime, speed, size,
// rotation and colour drawn at birth; then gravity and drag move them, and their size and colour
// follow the over-lifetime curves until they die. A cycle that ends without looping stops emission;
// `Stop` does the same at once. Either way the live particles finish their lives, after which the stop
// action may disable or destroy the object. World-space particles stay where they were emitted while
// the emitter moves on; with `finishParticlesOnDestroy` they even outlive a destroyed emitter.
//
// Randomness comes from the system's own generator, seeded at each Play from a stopped system (and at
// the first Emit of one that never played) by exactly one draw from the global engine::Random stream,
// or from the fixed seed of the settings without touching that stream. The same seed and the same
// frame times give the same particles on every machine.
//
// With collisions in the settings, particles hit the colliders of the physics world and every hit is
// reported to `collided`, in the frame it happens.
//
// All particles of a system are drawn as one batch of quads under its sort key.
class ParticleSystem : public Renderer {
public:
    // World units per second squared, downwards, before the settings' gravity modifier.
    static constexpr float GRAVITY = 9.81f;
    // Shorter cycles are run as this long, so a bad setting cannot stall the frame.
    static constexpr float MIN_DURATION = 0.05f;

    struct Particle {
        Vector2 position;       // the simulation space: world units, or the emitter's local units
        Vector2 velocity;       // units of that space per second
        float rotation = 0.0f;  // degrees
        float startSize = 1.0f; // world units across
        Color startColor;
        float lifetime = 1.0f; // seconds
        float age = 0.0f;      // seconds
    };

    // Raised for every particle that hits a collider, after the frame's particles have moved.
    Event<const ParticleHit&> collided;

    ParticleSettings& settings() { return m_settings; }
    const ParticleSettings& settings() const { return m_settings; }

    // Starts emission from the beginning of a cycle, or resumes a paused system where it was.
    void Play();
    // Ends emission; live particles finish their lives.
    void Stop();
    // Freezes emission and every particle until Play.
    void Pause();
    // Removes every live particle at once.
    void Clear();
    // Sends out `count` particles now, whether or not the system is playing.
    void Emit(int count);
    // Advances the system by `deltaTime` seconds; Update does this with the frame's game time.
    void Simulate(float deltaTime);

    // Emitting, or particles still alive.
    bool isAlive() const { return m_emitting || !m_particles.empty(); }
    bool isEmitting() const { return m_emitting; }
    bool isPaused() const { return m_paused; }
    bool isPlaying() const { return m_emitting && !m_paused; }
    // Seconds into the current emission cycle.
    float time() const { return m_time; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // The live particles, oldest first.
    std::span<const Particle> particles() const { return m_particles; }
    Vector2 WorldPosition(const Particle& particle) const;
    // World units across, after the size curve.
    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;

    Bounds2D worldBounds() const override;
    void Draw(DrawList& drawList, const Bounds2D& visibleWorld) const override;
    void Describe(nlohmann::json& out) const override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Where a particle emitted during the frame starts: how long ago it was emitted and where the
    // emitter was then (its translation only; it keeps the frame's final rotation and scale).
    struct EmissionMoment {
        float age;
        Vector2 emitterPosition;
    };

    void Seed();
    // Runs emission over the cycle times [from, to), which began `frameOffset` seconds into the frame.
    void EmitDuring(float from, float to, float frameOffset, float deltaTime, Vector2 previousPosition);
    void EmitOne(const EmissionMoment& moment, const Affine2D& emitterToWorld);
    void MoveParticles(float deltaTime);
    void Advance(Particle& particle, float deltaTime, Vector2 gravity) const;
    // Casts each particle's move from `before` (simulation space) against the colliders, bounces or
    // ends the particles that hit and reports the hits.
    void Collide(const std::vector<Vector2>& before);
    // The pull of gravity in the simulation space, units per second squared.
    Vector2 simulationGravity() const;
    void FinishIfDone();
    void RecomputeBounds();
    // Gives the live particles to a new object that lets them finish, for an emitter being destroyed.
    void HandOverParticles();

    ParticleSettings m_settings;
    ParticleRandom m_random;
    std::vector<Particle> m_particles;
    // Around the particles' centres in the simulation space, and how far their quads reach beyond them
    // (world units).
    Bounds2D m_centres;
    float m_reach = 0.0f;
    float m_time = 0.0f;
    // The fraction of a particle rate emission owes from earlier frames.
    float m_rateCarry = 0.0f;
    // The emitter's world position at the end of the last simulated frame of this emission.
    Vector2 m_lastEmitterPosition;
    bool m_hasLastEmitterPosition = false;
    bool m_emitting = false;
    bool m_paused = false;
    bool m_seeded = false;
    // Emission has ended; the stop action runs once the last particle is gone.
    bool m_finishPending = false;
    bool m_started = false;
};

} // namespace engine
