/*
 * Awake ties the health's Died event to the weapon's ServerFire, so a death goes through the same
 * ready check and arm delay as any other request.
 */
#include "game/enemies/weapons/FireOnDie.hpp"

#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"
#include "game/world/health/Health.hpp"

void FireOnDie::Awake() {
    m_weapon = ComponentExtensions::GetRequiredComponent<WeaponBase>(*this);
    m_health = ComponentExtensions::GetRequiredComponent<Health>(*this);
    if (Health* const health = m_health.get()) {
        m_died = health->Died.Add([this] {
            if (WeaponBase* const weapon = m_weapon.get()) {
                weapon->ServerFire();
            }
        });
    }
}
