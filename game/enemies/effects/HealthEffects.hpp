#pragma once
// Particles for a health's moments, on every peer: one effect when it is hurt (`DamageApplied`) and
// one when it dies (`Died`), played in place or, with `m_instantiateParticles`, as a copy at the
// object's position under the level root that outlives the object. An effect left unset is skipped.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

namespace engine {
class ParticleSystem;
}

class Health;

class HealthEffects final : public engine::Component {
public:
    // Settings.
    engine::Ref<engine::ParticleSystem> m_damageAppliedParticle;
    engine::Ref<engine::ParticleSystem> m_diedParticle;
    bool m_instantiateParticles = false;

    void Awake() override;

private:
    engine::Ref<Health> m_health;
    engine::Subscription m_damageApplied;
    engine::Subscription m_died;
};
