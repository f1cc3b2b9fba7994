/*
 * Launches a missile and gives it the detector's target during the spawn. The target is looked up
 * at the moment of the shot, after the arm delay, so it may differ from the one seen when the shot
 * was requested.
 */
#include "game/enemies/weapons/MissileWeapon.hpp"

#include "engine/core/Transform.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/hazards/HomingMissile.hpp"

#include <nlohmann/json.hpp>

void MissileWeapon::Awake() {
    m_detector = ComponentExtensions::GetRequiredComponent<DetectorBase>(*this);
}

void MissileWeapon::ServerShot() {
    if (!engine::RequireServer("System.Void MissileWeapon::ServerShot()")) {
        return;
    }
    const engine::Transform& launch = m_gun ? *m_gun : transform();
    // The target may have gone since it was seen: a destroyed body reads as none here.
    engine::Rigidbody2D* const target = m_detector ? m_detector->Target() : nullptr;
    // The lambda may hold a plain pointer because SpawnUnderRoot runs it before returning. With no
    // target the missile is still launched, and setTarget is not called.
    SpawnUnderRoot(m_missilePfb, launch.position(), launch.rotation(), [target](engine::GameObject& missile) {
        if (auto* const homing = missile.GetComponent<HomingMissile>(); homing != nullptr && target != nullptr) {
            homing->setTarget(&target->transform());
        }
    });
}

void MissileWeapon::Describe(nlohmann::json& out) const {
    WeaponBase::Describe(out);
    out["missile"] = m_missilePfb;
}
