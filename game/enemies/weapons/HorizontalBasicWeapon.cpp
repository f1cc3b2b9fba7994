/*
 * Fires a bullet along the x axis only, from m_gun or, when that is unset, from the weapon's own
 * position.
 */
#include "game/enemies/weapons/HorizontalBasicWeapon.hpp"

#include "engine/core/Transform.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <nlohmann/json.hpp>

void HorizontalBasicWeapon::ServerShot() {
    if (!engine::RequireServer("System.Void HorizontalBasicWeapon::ServerShot()")) {
        return;
    }
    const engine::Transform& muzzle = m_gun ? *m_gun : transform();
    // The size of the scale counts as well as its sign: a speed of 8 gives -8 at scale -1 and 16
    // at scale 2.
    const engine::Vector2 velocity{m_velocity * transform().localScale().x, 0.0f};
    SpawnUnderRoot(m_bulletPfb, muzzle.position(), 0.0f, [velocity](engine::GameObject& bullet) {
        if (auto* const body = bullet.GetComponent<engine::Rigidbody2D>()) {
            body->setVelocity(velocity);
        }
    });
}

void HorizontalBasicWeapon::Describe(nlohmann::json& out) const {
    WeaponBase::Describe(out);
    out["bullet"] = m_bulletPfb;
    out["velocity"] = m_velocity;
}
