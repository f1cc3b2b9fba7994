/*
 * Routes three kinds of contact, solid collision, trigger and particle hit, into one damage path.
 * Each kind passes its own switch, then `ApplyContactDamage` drops missing and kinematic bodies,
 * and `ApplyDamage` looks for the health. A direct call to `ApplyDamage` skips the switches and
 * the kinematic test, so it can hurt a kinematic body too.
 */
#include "game/world/health/DamageDealer.hpp"

#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/world/health/Health.hpp"

#include <nlohmann/json.hpp>

void DamageDealer::Awake() {
    for (engine::ParticleSystem* particles : gameObject().GetComponents<engine::ParticleSystem>()) {
        // Each particle system is subscribed whatever the switch says, because
        // `m_onParticleCollision` is read at each hit.
        m_particleHits.push_back(
            particles->collided.Add([this](const engine::ParticleHit& hit) { OnParticleCollision(hit); }));
    }
}

void DamageDealer::ApplyDamage(engine::Rigidbody2D* rb) {
    if (rb == nullptr) {
        return;
    }
    Health* const health = rb->GetComponent<Health>();
    if (health == nullptr) {
        return;
    }
    DamageApplied.Invoke();
    health->ApplyDamage(m_damage, m_damageType);
}

void DamageDealer::ApplyContactDamage(engine::Rigidbody2D* rb) {
    // The null test must come first, since a null body cannot be asked whether it is kinematic.
    if (rb != nullptr && !rb->isKinematic()) {
        ApplyDamage(rb);
    }
}

void DamageDealer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (m_reactToCollision) {
        ApplyContactDamage(collision.rigidbody.get());
    }
}

void DamageDealer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_reactToTrigger) {
        ApplyContactDamage(other.attachedRigidbody());
    }
}

void DamageDealer::OnParticleCollision(const engine::ParticleHit& hit) {
    if (m_onParticleCollision) {
        ApplyContactDamage(hit.collider.GetComponent<engine::Rigidbody2D>());
    }
}

void DamageDealer::Describe(nlohmann::json& out) const {
    out["damage"] = m_damage;
    out["damageType"] = static_cast<std::int32_t>(m_damageType);
    out["reactToCollision"] = m_reactToCollision;
    out["reactToTrigger"] = m_reactToTrigger;
    out["onParticleCollision"] = m_onParticleCollision;
}
