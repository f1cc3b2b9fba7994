#pragma once
// A gun that shoots straight ahead: its shot makes a bullet from its template at the muzzle, under
// the level root, flying at `m_velocity` the way the weapon's object faces (a mirrored turret shoots
// left), and spawns it on every peer. What the bullet does when it hits is the bullet's own business.

#include "engine/core/Ref.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

#include <string>

namespace engine {
class Transform;
}

class HorizontalBasicWeapon final : public WeaponBase {
public:
    // Settings: world units per second, the bullet's template and the muzzle.
    float m_velocity = 0.0f;
    std::string m_bulletPfb;
    engine::Ref<engine::Transform> m_gun;

    void Describe(nlohmann::json& out) const override;

protected:
    void ServerShot() override;
};
