#pragma once
// Particles for a weapon's moments: one effect when it fires (`Activated`) and one when it is ready
// again (`Ready`), on every peer. Each plays in place, or, with `m_instantiateParticles`, as a copy
// at the weapon's position under the level root, which outlives the weapon (a blast after its bomb).
// An effect left unset is skipped.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

namespace engine {
class ParticleSystem;
}

class WeaponBase;

class WeaponEffects final : public engine::Component {
public:
    // Settings.
    engine::Ref<engine::ParticleSystem> m_fireParticle;
    engine::Ref<engine::ParticleSystem> m_readyParticle;
    bool m_instantiateParticles = false;

    void Awake() override;

private:
    void Show(engine::ParticleSystem* particles) const;

    engine::Ref<WeaponBase> m_weapon;
    engine::Subscription m_activated;
    engine::Subscription m_ready;
};
