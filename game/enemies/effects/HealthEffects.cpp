/*
 * Passes both health events on to `WeaponEffects::Show`, with the object's position read when the
 * event fires, not when Awake subscribes. Without a health nothing is subscribed and no effect
 * plays.
 */
#include "game/enemies/effects/HealthEffects.hpp"

#include "engine/core/Transform.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/effects/WeaponEffects.hpp"
#include "game/world/health/Health.hpp"

void HealthEffects::Awake() {
    m_health = ComponentExtensions::GetRequiredComponent<Health>(*this);
    if (Health* const health = m_health.get()) {
        m_damageApplied = health->DamageApplied.Add([this] {
            WeaponEffects::Show(m_damageAppliedParticle.get(), m_instantiateParticles, transform().position());
        });
        m_died = health->Died.Add(
            [this] { WeaponEffects::Show(m_diedParticle.get(), m_instantiateParticles, transform().position()); });
    }
}
