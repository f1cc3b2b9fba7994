#include "game/enemies/effects/WeaponEffects.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/effects/EffectCopy.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

void WeaponEffects::Awake() {
    m_weapon = ComponentExtensions::GetRequiredComponent<WeaponBase>(*this);
    if (WeaponBase* const weapon = m_weapon.get()) {
        m_activated = weapon->Activated.Add([this] { Show(m_fireParticle.get()); });
        m_ready = weapon->Ready.Add([this] { Show(m_readyParticle.get()); });
    }
}

void WeaponEffects::Show(engine::ParticleSystem* particles) const {
    if (particles == nullptr) {
        return;
    }
    if (m_instantiateParticles) {
        EffectCopy::Instantiate(particles->gameObject(), transform().position());
    } else {
        particles->Play();
    }
}
