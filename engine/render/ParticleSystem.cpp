/*
 * Emits, moves, collides and draws particles kept in a single list, in either the emitter's space
 * or the world's. Each Update calls Simulate, which moves the particles already there, emits the
 * ones due in the same frame, refreshes the cached bounds and runs the stop action once nothing is
 * left. Emitting, paused and finish pending are separate flags: a system can have stopped emitting
 * and still have particles to finish. Drawing and bounds only read this state and convert local
 * particles to world space as they go.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int DOT_SIZE = 32;

// A white disc whose alpha falls smoothly from the middle to nothing at the rim.
std::shared_ptr<Texture> MakeSoftDot() {
    Image dot(DOT_SIZE, DOT_SIZE);
    const float centre = 0.5f * static_cast<float>(DOT_SIZE);
    for (int y = 0; y < DOT_SIZE; ++y) {
        for (int x = 0; x < DOT_SIZE; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
            const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
            // Distances are in units of the disc's radius: halfway out the squared distance is
            // 0.25, so falloff is 0.75 and alpha about 0.56. The image's corners lie outside the
            // disc and are held at 0.
            const float falloff = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
            dot.Set(x, y, Color32::From({1.0f, 1.0f, 1.0f, falloff * falloff}));
        }
    }
    return Texture::Create(std::move(dot));
}

const Texture& SoftDot() {
    // Built once on first use and kept by the static, so the pointer ImageOf hands out outlives
    // the call.
    static const std::shared_ptr<Texture> dot = MakeSoftDot();
    return *dot;
}

// What a particle quad shows: a texture, the part of it in texture coordinates, and the part's height
// over its width.
struct ParticleImage {
    const Texture* texture;
    float u0, v0, u1, v1;
    float aspect;
};

ParticleImage ImageOf(const std::shared_ptr<const Sprite>& sprite) {
    // An empty rect takes the dot as well, which keeps its width out of the aspect division below.
    // A rect 32 wide and 64 high has an aspect of 2.
    if (!sprite || !sprite->texture() || sprite->rect().empty()) {
        return {&SoftDot(), 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    }
    const Texture& texture = *sprite->texture();
    const PixelRect& rect = sprite->rect();
    const auto width = static_cast<float>(texture.width());
    const auto height = static_cast<float>(texture.height());
    return {&texture,
            static_cast<float>(rect.x) / width,
            static_cast<float>(rect.y) / height,
            static_cast<float>(rect.x + rect.width) / width,
            static_cast<float>(rect.y + rect.height) / height,
            static_cast<float>(rect.height) / static_cast<float>(rect.width)};
}

bool IsLoaded(const Scene& scene) {
    const auto loaded = Engine::Get().scenes().loadedScenes();
    return std::ranges::find(loaded, &scene) != loaded.end();
}

} // namespace

// Resuming a paused system that was still emitting keeps its cycle time and random state. One
// paused after emission ended goes on to start a new cycle with a new seed. Particles still alive
// are kept in both cases.
void ParticleSystem::Play() {
    if (m_paused) {
        m_paused = false;
        if (m_emitting) {
            return;
        }
    }
    if (m_emitting) {
        return;
    }
    m_time = 0.0f;
    m_rateCarry = 0.0f;
    m_hasLastEmitterPosition = false;
    m_finishPending = false;
    m_emitting = true;
    Seed();
}

// Ends emission but lets live particles finish; the stop action waits until a later Simulate finds
// the list empty. The pause is lifted too, because a paused Simulate returns before any particle
// can age.
void ParticleSystem::Stop() {
    if (!isAlive()) {
        return;
    }
    m_emitting = false;
    m_paused = false;
    m_finishPending = true;
}

void ParticleSystem::Pause() {
    m_paused = true;
}

void ParticleSystem::Clear() {
    m_particles.clear();
    // worldBounds reads only cached values, so they have to be refreshed after the list changes.
    RecomputeBounds();
}

// Works without Play: the generator is seeded here if it never was, and the emitting state is left
// alone. The particles start at age 0 at the emitter's present place, and a count of zero or less
// emits none.
void ParticleSystem::Emit(int count) {
    if (!m_seeded) {
        Seed();
    }
    const Affine2D emitterToWorld = transform().localToWorld();
    const EmissionMoment now{0.0f, {emitterToWorld.tx, emitterToWorld.ty}};
    for (int i = 0; i < count; ++i) {
        EmitOne(now, emitterToWorld);
    }
    RecomputeBounds();
}

// Play seeds on each start from a stopped state, while m_seeded keeps repeated Emit calls from
// starting the same sequence over.
void ParticleSystem::Seed() {
    m_random.Seed(m_settings.useAutoRandomSeed ? Random::NextUInt() : m_settings.randomSeed);
    m_seeded = true;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (m_paused || deltaTime <= 0.0f) {
        return;
    }
    // Existing particles move before any are emitted, because EmitOne already advances a new one
    // to the end of the frame; in the other order it would move twice.
    MoveParticles(deltaTime);
    const Vector3 emitterPosition = transform().position();
    const Vector2 current{emitterPosition.x, emitterPosition.y};
    if (m_emitting) {
        // On the first simulated frame after Play there is no earlier position, so the emitter
        // counts as standing still instead of sweeping in from an old place.
        const Vector2 previous = m_hasLastEmitterPosition ? m_lastEmitterPosition : current;
        // With a looping duration of 0 each step would be 0 and the loop below would not end,
        // hence the floor.
        const float duration = std::max(m_settings.duration, MIN_DURATION);
        float elapsed = 0.0f;
        while (m_emitting && elapsed < deltaTime) {
            // A frame is cut where a cycle ends. With a duration of 1, m_time at 0.75 and a
            // deltaTime of 0.5, the first step of 0.25 finishes the cycle and the second covers 0
            // to 0.25 of the next.
            const float step = std::min(deltaTime - elapsed, duration - m_time);
            EmitDuring(m_time, m_time + step, elapsed, deltaTime, previous);
            elapsed += step;
            m_time += step;
            if (m_time >= duration) {
                m_time = 0.0f;
                if (!m_settings.looping) {
                    m_emitting = false;
                    m_finishPending = true;
                }
            }
        }
    }
    m_lastEmitterPosition = current;
    m_hasLastEmitterPosition = true;
    RecomputeBounds();
    // Comes last because the stop action can disable or destroy this object.
    FinishIfDone();
}

// Emits what falls due between two times of one cycle. frameOffset is how far into the frame
// `from` lies, which lets a cycle time be turned into an age and an emitter position.
void ParticleSystem::EmitDuring(float from, float to, float frameOffset, float deltaTime,
                                Vector2 previousPosition) {
    const Affine2D emitterToWorld = transform().localToWorld();
    const Vector2 currentPosition{emitterToWorld.tx, emitterToWorld.ty};
    // A particle emitted `cycleTime` seconds into the cycle: its age at the end of the frame and where
    // the emitter was at that moment, along its straight path through the frame.
    const auto momentAt = [&](float cycleTime) {
        const float frameTime = frameOffset + (cycleTime - from);
        return EmissionMoment{deltaTime - frameTime,
                              Vector2::Lerp(previousPosition, currentPosition, frameTime / deltaTime)};
    };

    const float rate = std::max(m_settings.rateOverTime, 0.0f);
    if (rate > 0.0f) {
        // The carry is the fraction of a particle owed from earlier steps. With a rate of 10, a
        // carry of 0.25 and a step of 0.25, 2.75 are owed: two are emitted, 0.075 and 0.175 after
        // `from`, and 0.75 is carried on.
        const float owed = m_rateCarry + rate * (to - from);
        const int count = static_cast<int>(std::floor(owed));
        for (int k = 1; k <= count; ++k) {
            EmitOne(momentAt(from + (static_cast<float>(k) - m_rateCarry) / rate), emitterToWorld);
        }
        // Updated after the loop, whose emission times still need the old carry.
        m_rateCarry = owed - static_cast<float>(count);
    }
    for (const ParticleBurst& burst : m_settings.bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float burstTime = burst.time + static_cast<float>(cycle) * burst.interval;
            // The range is half open, so a burst on the border of two steps fires once. With a
            // duration of 1, bursts at 0.5, 0.75 and 1 fire only the first two, since the cycle
            // ends before the third.
            if (burstTime >= from && burstTime < to) {
                for (int i = 0; i < burst.count; ++i) {
                    EmitOne(momentAt(burstTime), emitterToWorld);
                }
            }
        }
    }
}

void ParticleSystem::EmitOne(const EmissionMoment& moment, const Affine2D& emitterToWorld) {
    // The cap is tested before any draw, so a full system does not advance its generator.
    if (static_cast<int>(m_particles.size()) >= m_settings.maxParticles) {
        return;
    }
    // The draws come in a fixed order, so a seed always gives the same particles.
    const ParticleShape::Spawn spawn = m_settings.shape.Sample(m_random);
    Particle particle;
    particle.lifetime = m_settings.startLifetime.Sample(m_random);
    const float speed = m_settings.startSpeed.Sample(m_random);
    particle.startSize = m_settings.startSize.Sample(m_random);
    particle.rotation = m_settings.startRotation.Sample(m_random);
    particle.startColor = m_settings.startColor.Sample(m_random);
    // A particle whose life would end within the frame is dropped, but only after its draws, so
    // those that follow get the same values either way.
    if (moment.age >= particle.lifetime) {
        return;
    }
    if (m_settings.simulationSpace == ParticleSpace::World) {
        // The start uses the emitter's place at the moment of emission but its present turn and
        // scale. The direction is normalised after the transform, so the emitter's scale does not
        // alter the speed.
        Affine2D emitterThen = emitterToWorld;
        emitterThen.tx = moment.emitterPosition.x;
        emitterThen.ty = moment.emitterPosition.y;
        particle.position = emitterThen.Apply(spawn.position);
        particle.velocity = emitterToWorld.ApplyVector(spawn.direction).normalized() * speed;
    } else {
        particle.position = spawn.position;
        particle.velocity = spawn.direction * speed;
    }
    // Catches the particle up from its emission to the end of the frame. Advance leaves the age
    // alone, so it is set separately.
    Advance(particle, moment.age, simulationGravity());
    particle.age = moment.age;
    m_particles.push_back(particle);
}

void ParticleSystem::MoveParticles(float deltaTime) {
    std::erase_if(m_particles, [deltaTime](Particle& particle) {
        particle.age += deltaTime;
        return particle.age >= particle.lifetime;
    });
    const Vector2 gravity = simulationGravity();
    std::vector<Vector2> before;
    // Taken after the dead are erased, since Collide pairs before[i] with m_particles[i]; nothing
    // may add, remove or reorder particles in between.
    if (m_settings.collision.collidesWith != 0) {
        before.reserve(m_particles.size());
        for (const Particle& particle : m_particles) {
            before.push_back(particle.position);
        }
    }
    for (Particle& particle : m_particles) {
        Advance(particle, deltaTime, gravity);
    }
    if (!before.empty()) {
        Collide(before);
    }
}

// Tests the moves in world space, taking local particles there and back. Hits are gathered first
// and reported after the loop and the erasure, so a listener that changes this system's particles
// does not disturb the iteration.
void ParticleSystem::Collide(const std::vector<Vector2>& before) {
    const ParticleCollision& collision = m_settings.collision;
    const bool local = m_settings.simulationSpace == ParticleSpace::Local;
    const Affine2D toWorld = local ? transform().localToWorld() : Affine2D{};
    const Affine2D fromWorld = local ? transform().worldToLocal() : Affine2D{};
    // A bounced particle starts this far off the surface, so its next move does not begin inside.
    constexpr float SURFACE_GAP = 0.001f;
    std::vector<RaycastHit2D> hits;
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        Particle& particle = m_particles[i];
        const Vector2 from = toWorld.Apply(before[i]);
        const Vector2 to = toWorld.Apply(particle.position);
        if (from == to) {
            continue;
        }
        const RaycastHit2D hit =
            Physics2D::Linecast(from, to, collision.collidesWith, QueryFilter{false, false});
        if (!hit) {
            continue;
        }
        const Vector2 velocity = toWorld.ApplyVector(particle.velocity);
        // Mirrors the velocity about the surface, then scales it: (3, -4) on a floor with normal
        // (0, 1) and a bounce of 0.5 becomes (1.5, 2).
        const Vector2 reflected =
            (velocity - hit.normal * (2.0f * Vector2::Dot(velocity, hit.normal))) * collision.bounce;
        particle.velocity = fromWorld.ApplyVector(reflected);
        particle.position = fromWorld.Apply(hit.point + hit.normal * SURFACE_GAP);
        // The fraction is of the lifetime, not of what is left of it: at age 2 of 4, a loss of 0.5
        // ends the particle. A survivor also jumps ahead on its size and colour curves, which are
        // read at age over lifetime.
        particle.lifetime -= particle.lifetime * std::clamp(collision.lifetimeLoss, 0.0f, 1.0f);
        hits.push_back(hit);
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    for (const RaycastHit2D& hit : hits) {
        // The collider is looked up at report time, and a hit whose collider reads null goes
        // unreported.
        if (Collider2D* const collider = hit.collider.get()) {
            collided.Invoke(ParticleHit{*collider, hit.point, hit.normal});
        }
    }
}

void ParticleSystem::Advance(Particle& particle, float deltaTime, Vector2 gravity) const {
    // Held at 0 so that a long frame stops a particle rather than reversing it: a drag of 4 over
    // 0.5 seconds would otherwise give -1.
    const float keep = std::max(0.0f, 1.0f - m_settings.drag * deltaTime);
    // Velocity is updated before the position that uses it, so gravity already counts in this
    // step's move.
    particle.velocity = (particle.velocity + gravity * deltaTime) * keep;
    particle.position += particle.velocity * deltaTime;
}

// Gravity points down in the world, so for local particles it is taken into the emitter's space;
// under a turned emitter they still fall downwards.
Vector2 ParticleSystem::simulationGravity() const {
    const Vector2 world{0.0f, -GRAVITY * m_settings.gravityModifier};
    return m_settings.simulationSpace == ParticleSpace::World ? world
                                                              : transform().worldToLocal().ApplyVector(world);
}

void ParticleSystem::FinishIfDone() {
    if (!m_finishPending || !m_particles.empty()) {
        return;
    }
    // Cleared before the action, so one finish triggers it once.
    m_finishPending = false;
    switch (m_settings.stopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        gameObject().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        Destroy(gameObject());
        break;
    }
}

void ParticleSystem::RecomputeBounds() {
    // The centres stay in simulation space, so when the emitter moves, worldBounds only has to
    // transform the box instead of visiting the particles.
    m_centres = {};
    m_reach = 0.0f;
    const float aspect = ImageOf(m_settings.sprite).aspect;
    for (const Particle& particle : m_particles) {
        m_centres.Encapsulate(particle.position);
        m_reach = std::max(m_reach, CurrentSize(particle));
    }
    // Half the longer side of the quad, times the square root of 2 for any rotation.
    m_reach *= 0.5f * std::max(1.0f, aspect) * 1.4143f;
}

Vector2 ParticleSystem::WorldPosition(const Particle& particle) const {
    return m_settings.simulationSpace == ParticleSpace::World ? particle.position
                                                              : transform().TransformPoint(particle.position);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    // The lifetime is above zero here, because particles whose age has reached it are dropped on
    // emission, on ageing and after collisions.
    return particle.startSize * m_settings.sizeOverLifetime.Evaluate(particle.age / particle.lifetime);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    return particle.startColor * m_settings.colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

Bounds2D ParticleSystem::worldBounds() const {
    if (m_centres.empty()) {
        return {};
    }
    const Bounds2D centres = m_settings.simulationSpace == ParticleSpace::World
                                 ? m_centres
                                 : m_centres.Transformed(transform().localToWorld());
    return {centres.min - Vector2{m_reach, m_reach}, centres.max + Vector2{m_reach, m_reach}};
}

void ParticleSystem::Draw(DrawList& drawList, const Bounds2D& /*visibleWorld*/) const {
    if (m_particles.empty()) {
        return;
    }
    const ParticleImage image = ImageOf(m_settings.sprite);
    const bool local = m_settings.simulationSpace == ParticleSpace::Local;
    const Affine2D toWorld = local ? transform().localToWorld() : Affine2D{};
    // Local particles turn with the emitter, so its rotation is added to their own.
    const float turn = local ? transform().rotation() : 0.0f;
    const std::span<Vertex> corners =
        drawList.AllocateQuads(sortKey(), image.texture, m_settings.blend, m_particles.size());
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const Particle& particle = m_particles[i];
        const Vector2 centre = toWorld.Apply(particle.position);
        // The emitter's scale moves the centres but leaves the quad's size alone, which is why
        // worldBounds adds the reach after its transform.
        const float size = CurrentSize(particle);
        const Color32 color = Color32::From(CurrentColor(particle));
        const float angle = (particle.rotation + turn) * Mathf::Deg2Rad;
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        // right and up are half edges, and the size is the quad's width: size 2 with an aspect of
        // 0.5 is 2 wide and 1 high.
        const Vector2 right = Vector2{cosine, sine} * (0.5f * size);
        const Vector2 up = Vector2{-sine, cosine} * (0.5f * size * image.aspect);
        const Vector2 topLeft = centre - right + up;
        const Vector2 topRight = centre + right + up;
        const Vector2 bottomRight = centre + right - up;
        const Vector2 bottomLeft = centre - right - up;
        Vertex* quad = &corners[i * 4];
        // Corners run clockwise from the top left, with v0 on the upper edge.
        quad[0] = {topLeft.x, topLeft.y, color, image.u0, image.v0};
        quad[1] = {topRight.x, topRight.y, color, image.u1, image.v0};
        quad[2] = {bottomRight.x, bottomRight.y, color, image.u1, image.v1};
        quad[3] = {bottomLeft.x, bottomLeft.y, color, image.u0, image.v1};
    }
}

void ParticleSystem::Describe(nlohmann::json& out) const {
    Renderer::Describe(out);
    out["particles"] = m_particles.size();
    out["emitting"] = m_emitting;
    out["paused"] = m_paused;
    out["time"] = m_time;
}

void ParticleSystem::Start() {
    m_started = true;
    if (m_settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnEnable() {
    // An enable before Start does nothing, so the first play comes from Start and only later
    // enables play from here.
    if (m_started && m_settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // The handover has to precede Clear, which drops the particles. Resetting the pending finish
    // keeps the stop action from firing after a later enable.
    if (isDestroying() && m_settings.finishParticlesOnDestroy && !m_particles.empty()) {
        HandOverParticles();
    }
    m_emitting = false;
    m_paused = false;
    m_finishPending = false;
    Clear();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::HandOverParticles() {
    // A scene being unloaded takes everything in it along; nothing is left to finish.
    if (!IsLoaded(gameObject().scene())) {
        return;
    }
    // The new system wakes only once it has its settings, so it neither plays nor draws a seed.
    const ConstructionScope construction;
    GameObject& remains = GameObject::Create(gameObject().name() + " particles");
    remains.transform().setPosition(transform().position());
    remains.transform().setRotation(transform().rotation());
    // The world scale serves as the local one, since the new object is given no parent here.
    remains.transform().setLocalScale(transform().lossyScale());
    auto& system = remains.AddComponent<ParticleSystem>();
    system.setSortingLayerName(sortingLayerName());
    system.setSortingOrder(sortingOrder());
    system.m_settings = m_settings;
    system.m_settings.playOnAwake = false;
    system.m_settings.stopAction = ParticleStopAction::Destroy;
    // Otherwise destroying the new object early would hand its particles over once more.
    system.m_settings.finishParticlesOnDestroy = false;
    system.m_random = m_random;
    system.m_seeded = true;
    system.m_particles = std::move(m_particles);
    // Pending from the start, so the first Simulate that finds the list empty destroys the object.
    system.m_finishPending = true;
    system.RecomputeBounds();
}

} // namespace engine
