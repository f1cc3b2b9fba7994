/*
 * Spawns copies of another weapon and starts each one's own fire cycle; a count of zero or less
 * makes none.
 */
#include "game/enemies/weapons/MultiLaserWeapon.hpp"

#include "engine/core/Transform.hpp"
#include "engine/net/NetworkGuards.hpp"

#include <nlohmann/json.hpp>

void MultiLaserWeapon::ServerShot() {
    if (!engine::RequireServer("System.Void MultiLaserWeapon::ServerShot()")) {
        return;
    }
    for (std::int32_t i = 0; i < m_count; ++i) {
        // The copy is already spawned when this returns, so the calls its fire cycle sends to
        // clients follow the spawn.
        if (engine::GameObject* const copy = SpawnUnderRoot(m_weaponPfb, transform().position(), 0.0f)) {
            if (auto* const weapon = copy->GetComponent<WeaponBase>()) {
                weapon->ServerFire();
            }
        }
    }
}

void MultiLaserWeapon::Describe(nlohmann::json& out) const {
    WeaponBase::Describe(out);
    out["weapon"] = m_weaponPfb;
    out["count"] = m_count;
}
