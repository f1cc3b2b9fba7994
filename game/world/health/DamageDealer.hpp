#pragma once
// The one way anything deals damage: hazards that hurt on contact, on entering a trigger or with
// their particles, and the blasts of the weapons, which hand it each body they reach.
//
// `ApplyDamage(body)` looks for a `Health` on the body's object and asks the server to subtract
// `m_damage` from it, raising `DamageApplied` here first; a body without a health is ignored.
// A contact counts on the peer that simulates the body hurt, where it is not kinematic: a player is
// hurt where its owner sees it touch the hazard, and a contact that another peer also reports (its
// copy of a moving hazard meeting its copy of the player) is not counted twice.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Subscription.hpp"
#include "game/world/health/DamageType.hpp"

#include <cstdint>
#include <vector>

namespace engine {
class Rigidbody2D;
struct ParticleHit;
} // namespace engine

class DamageDealer : public engine::Component {
public:
    // Settings: what one accepted contact subtracts, its kind, and the contacts that count: a solid
    // collision beginning with this object, a collider entering its trigger, its particles hitting
    // an object (the particle systems on this object).
    std::int32_t m_damage = 1;
    DamageType m_damageType = DamageType::Kinetic;
    bool m_reactToCollision = false;
    bool m_reactToTrigger = false;
    bool m_onParticleCollision = false;

    // Raised here just before a damage request is sent.
    engine::Event<> DamageApplied;

    void ApplyDamage(engine::Rigidbody2D* rb);

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    void OnParticleCollision(const engine::ParticleHit& hit);
    void ApplyContactDamage(engine::Rigidbody2D* rb);

    std::vector<engine::Subscription> m_particleHits;
};
