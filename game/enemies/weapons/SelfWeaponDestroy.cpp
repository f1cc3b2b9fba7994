/*
 * Hands the object over for destruction when Activated arrives, which the fire cycle sends only
 * after ServerShot has run.
 */
#include "game/enemies/weapons/SelfWeaponDestroy.hpp"

#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"
#include "game/network/NetworkExtensions.hpp"

void SelfWeaponDestroy::Awake() {
    m_weapon = ComponentExtensions::GetRequiredComponent<WeaponBase>(*this);
    if (WeaponBase* const weapon = m_weapon.get()) {
        m_activated =
            weapon->Activated.Add([this] { NetworkExtensions::DestroyNetworkObject(gameObject()); });
    }
}
