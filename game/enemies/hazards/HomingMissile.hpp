#pragma once
// A missile that steers towards its target and blows up near it. On the server it flies along its
// up axis at `m_speed`, turning that axis towards the target (the steering gain is the angular
// velocity at full deflection); `m_combatDelay` seconds after launch it is armed, and from then on
// the first target its detector announces sets it off; it blows up by itself after
// `m_autoExplosionTime` seconds at the latest. The blast shakes the camera and hurts what is within `m_explodeRadius` and not shielded. Without a
// target it neither turns nor is driven. Every peer trails smoke behind it and shows the explosion
// when it is gone.

#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/net/NetworkBehaviour.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
} // namespace engine

class DamageDealer;
class DetectorBase;

class HomingMissile final : public engine::NetworkBehaviour {
public:
    // Settings: world units per second, degrees per second, seconds, world units, layer masks, and
    // the models of the trail and the explosion (kept inactive below the missile and copied under
    // the level root).
    float m_speed = 5.0f;
    float m_rotatingSpeed = 200.0f;
    float m_autoExplosionTime = 5.0f;
    float m_explodeRadius = 3.0f;
    int m_explosionMask = 0;
    int m_obstacleMask = 0;
    engine::Ref<engine::GameObject> m_trailParticleTemplate;
    float m_combatDelay = 0.25f;
    engine::Ref<engine::GameObject> m_explosionParticle;
    // How long the blast shakes the camera, seconds of game time.
    static constexpr float SHAKE_TIME = 0.75f;

    // What it flies at; set on the server before it is spawned, not sent to the clients.
    engine::Transform* Target() const { return m_target.get(); }
    void setTarget(engine::Transform* target) { m_target = target; }
    bool IsCombat() const { return m_isCombat; }

    // Server: blows up here.
    void Detonate();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine Combat(float delay);
    engine::Routine DelayedDetonate(float delay);
    void Steer(engine::Rigidbody2D& body) const;

    engine::Ref<engine::Transform> m_target;
    engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
    engine::Ref<DetectorBase> m_detector;
    engine::Ref<DamageDealer> m_damageDealer;
    engine::Ref<engine::ParticleSystem> m_trainParticle;
    engine::Subscription m_targetDetected;
    bool m_isCombat = false;
    bool m_detonated = false;
};
