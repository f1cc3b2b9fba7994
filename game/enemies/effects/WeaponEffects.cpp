/*
 * Ties two weapon events to particle effects. Awake subscribes one callback to each, and both end
 * in the static `Show`, which uses no member and so also serves callers that have no weapon.
 */
#include "game/enemies/effects/WeaponEffects.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/effects/EffectCopy.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

void WeaponEffects::Awake() {
    m_weapon = ComponentExtensions::GetRequiredComponent<WeaponBase>(*this);
    if (WeaponBase* const weapon = m_weapon.get()) {
        // The position is read as the event fires, so a moving weapon leaves its copy where it is
        // then.
        m_activated = weapon->Activated.Add(
            [this] { Show(m_fireParticle.get(), m_instantiateParticles, transform().position()); });
        m_ready = weapon->Ready.Add(
            [this] { Show(m_readyParticle.get(), m_instantiateParticles, transform().position()); });
    }
}

void WeaponEffects::Show(engine::ParticleSystem* particles, bool instantiate, engine::Vector3 position) {
    if (particles == nullptr) {
        return;
    }
    if (instantiate) {
        EffectCopy::Instantiate(particles->gameObject(), position);
    } else {
        particles->Play();
    }
}
