/*
 * Steers a missile on the server and ends it in one blast, which a timer or a detected target can
 * set off. Start hooks up the detector and the trail on every peer, but starts the arming and
 * self-destruct routines on the server alone. Detonate deals the damage and destroys the networked
 * object; the explosion picture follows from OnDestroy.
 */
#include "game/enemies/hazards/HomingMissile.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/effects/EffectCopy.hpp"
#include "game/enemies/EnemyEvents.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/weapons/ExplosionWeapon.hpp"
#include "game/world/health/DamageDealer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Whether the object's scene is still loaded, rather than being unloaded with everything in it.
bool SceneStays(const engine::GameObject& object) {
    const std::vector<engine::Scene*> loaded = engine::Engine::Get().scenes().loadedScenes();
    return std::ranges::find(loaded, &object.scene()) != loaded.end();
}

} // namespace

void HomingMissile::Awake() {
    m_rigidbody2D = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
    m_detector = ComponentExtensions::GetRequiredComponent<DetectorBase>(*this);
    m_damageDealer = ComponentExtensions::GetRequiredComponent<DamageDealer>(*this);
}

void HomingMissile::Start() {
    if (DetectorBase* const detector = m_detector.get()) {
        // Subscribed on every peer, but `m_isCombat` becomes true only on the server. A target
        // announced before arming is ignored and not remembered here.
        m_targetDetected = detector->TargetDetected.Add([this](engine::Rigidbody2D*) {
            if (m_isCombat) {
                Detonate();
            }
        });
    }
    if (const engine::GameObject* const trail = m_trailParticleTemplate.get()) {
        engine::GameObject& copy = EffectCopy::Instantiate(*trail, transform().position());
        copy.transform().setRotation(transform().rotation());
        m_trainParticle = copy.GetComponent<engine::ParticleSystem>();
    }
    if (isServer()) {
        // Both delays count from Start: with the defaults the missile is armed at 0.25 s and blows
        // up at 5 s, armed or not.
        StartRoutine("DelayedDetonate", DelayedDetonate(m_autoExplosionTime));
        StartRoutine("Combat", Combat(m_combatDelay));
    }
}

engine::Routine HomingMissile::Combat(float delay) {
    co_await engine::WaitForSeconds{delay};
    m_isCombat = true;
}

engine::Routine HomingMissile::DelayedDetonate(float delay) {
    co_await engine::WaitForSeconds{delay};
    Detonate();
}

void HomingMissile::FixedUpdate() {
    // The trail is a separate object, not a child, so it has to be moved along by hand.
    if (engine::ParticleSystem* const trail = m_trainParticle.get()) {
        trail->transform().setPosition(transform().position());
    }
    engine::Rigidbody2D* const body = m_rigidbody2D.get();
    if (body != nullptr && isServer() && !m_detonated) {
        Steer(*body);
    }
}

void HomingMissile::Steer(engine::Rigidbody2D& body) const {
    const engine::Transform* const target = m_target.get();
    if (target == nullptr) {
        // Without this the last turn would carry on; the linear velocity is left alone.
        body.setAngularVelocity(0.0f);
        return;
    }
    const engine::Vector2 here = transform().position();
    const engine::Vector2 toMissile = here - engine::Vector2(target->position());
    // Right on top of the target there is no direction to normalize; zero gives no turn, and the
    // missile still flies on.
    const engine::Vector2 w = toMissile.magnitude() > 1e-5f ? toMissile.normalized() : engine::Vector2::zero();
    const engine::Vector2 up = transform().TransformDirection(engine::Vector2::up());
    // The cross product is the sine of the angle to the target, so the turn eases off as the nose
    // lines up. Facing up with the target to the right, w is (-1, 0) and up is (0, 1): -1 times
    // 200 gives -200, clockwise.
    body.setAngularVelocity((w.x * up.y - w.y * up.x) * m_rotatingSpeed);
    body.setVelocity(up * m_speed);
}

void HomingMissile::Detonate() {
    if (m_detonated || !engine::NetworkServer::active()) {
        return;
    }
    // Set before the damage is dealt, so a second trigger from the timer, the detector or the
    // blast itself returns early.
    m_detonated = true;
    if (CameraFollow* const camera = CameraFollow::SceneInstance()) {
        camera->Shake(SHAKE_TIME);
    }
    const engine::Vector2 centre = transform().position();
    const int reached = ExplosionWeapon::DamageInRadius(centre, m_explodeRadius, m_explosionMask, m_obstacleMask,
                                                        m_damageDealer.get());
    EnemyEvents::Record(*this, "fire", {{"weapon", typeName()}, {"reached", reached}});
    engine::NetworkServer::Get().Destroy(gameObject());
}

void HomingMissile::OnDestroy() {
    if (engine::ParticleSystem* const trail = m_trainParticle.get()) {
        trail->Stop();
    }
    // Shown here because Detonate does its work on the server only, while each peer's copy gets
    // destroyed. The scene check keeps an unloading level from spawning explosions.
    if (const engine::GameObject* const explosion = m_explosionParticle.get();
        explosion != nullptr && SceneStays(gameObject())) {
        EffectCopy::Instantiate(*explosion, transform().position());
    }
}

void HomingMissile::Describe(nlohmann::json& out) const {
    out["isCombat"] = m_isCombat;
    out["hasTarget"] = static_cast<bool>(m_target);
    out["speed"] = m_speed;
}
