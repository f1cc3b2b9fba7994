#pragma once
// Particles for a weapon's moments: one effect when it fires (`Activated`) and one when it is ready
// again (`Ready`), on every peer. Each plays in place, or, with `m_instantiateParticles`, as a copy
// at the weapon's position under the level root, which outlives the weapon (a blast after its bomb).
// An effect left unset is skipped.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/core/Vector3.hpp"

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

    // Plays `particles` in place, or, with `instantiate`, as a copy at `position` under the level
    // root; nothing without particles. The health's effects show theirs the same way.
    static void Show(engine::ParticleSystem* particles, bool instantiate, engine::Vector3 position);

    void Awake() override;

private:

    engine::Ref<WeaponBase> m_weapon;
    engine::Subscription m_activated;
    engine::Subscription m_ready;
};
