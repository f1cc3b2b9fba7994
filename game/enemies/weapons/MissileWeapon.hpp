#pragma once
// A launcher: its shot makes a missile from its template at the launch point, turned as the launch
// point is, under the level root, aims it at the detector's current target if there is one, and
// spawns it on every peer. Only the server's copy of the missile knows what it flies at.

#include "engine/core/Ref.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

#include <string>

namespace engine {
class Transform;
}

class DetectorBase;

class MissileWeapon final : public WeaponBase {
public:
    // Settings: the missile's template and the launch point.
    std::string m_missilePfb;
    engine::Ref<engine::Transform> m_gun;

    void Awake() override;
    void Describe(nlohmann::json& out) const override;

protected:
    void ServerShot() override;

private:
    engine::Ref<DetectorBase> m_detector;
};
