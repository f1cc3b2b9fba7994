#include "game/enemies/AutoWeapon.hpp"

#include "engine/net/NetworkServer.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

void AutoWeapon::Awake() {
    m_weapon = ComponentExtensions::GetRequiredComponent<WeaponBase>(*this);
}

void AutoWeapon::Start() {
    Invoke("Fire", m_delayRange.RandomValue(), [this] { Fire(); });
}

void AutoWeapon::Fire() {
    // A client leaves the shot to the server, whose copy has its own schedule.
    if (WeaponBase* const weapon = m_weapon.get(); weapon != nullptr && engine::NetworkServer::active()) {
        weapon->ServerFire();
    }
}
