/*
 * Aims a gun each physics step and hands over to a timed routine once the aim is good enough.
 * FixedUpdate turns the gun and starts Prepare, which holds m_isGunLocked around the shot so that
 * tracking pauses. AIIteration is empty here, so the base tick rate has no effect on aiming.
 */
#include "game/enemies/ais/ActiveTurretAI.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

#include <cmath>

namespace {

// Below this the two rotations count as one: the angle whose half has a cosine of 0.999999.
constexpr float SAME_ROTATION_DEGREES = 0.162f;

} // namespace

// Going from 350 to 10 with a limit of 5, the delta is 20 and the result 350 + 20 * (5 / 20) =
// 355. Near-equal angles return early, which also keeps a zero angle out of the division.
float ActiveTurretAI::RotateTowards(float current, float target, float maxDegrees) {
    const float delta = engine::Mathf::DeltaAngle(current, target);
    const float angle = std::abs(delta);
    if (angle < SAME_ROTATION_DEGREES || angle <= maxDegrees) {
        return target;
    }
    return current + delta * (maxDegrees / angle);
}

// The gun is a setting, so the companion lookup in Awake doesn't cover it.
void ActiveTurretAI::Start() {
    if (!IsInert() && !m_gun) {
        ComponentExtensions::ReportMissing(engine::TypeName<engine::Transform>(), *this);
        MarkInert();
    }
}

void ActiveTurretAI::Turn(engine::Transform& gun, float target) const {
    gun.setRotation(RotateTowards(gun.rotation(), target, m_rotationSpeed * engine::Time::fixedDeltaTime()));
}

void ActiveTurretAI::FixedUpdate() {
    engine::Transform* const gun = m_gun.get();
    // Past this check Detector() and Weapon() are used without null tests, as both are required
    // companions.
    if (IsInert() || gun == nullptr) {
        return;
    }
    const engine::Rigidbody2D* const target = Detector()->Target();
    if (target == nullptr) {
        DeactivateSignal();
        Turn(*gun, 0.0f);
        return;
    }
    ActivateSignal();
    const engine::Vector2 toTarget = engine::Vector2(target->transform().position()) - engine::Vector2(gun->position());
    if (m_isGunLocked) {
        return;
    }
    // atan2 measures from the right while the gun rests pointing up, hence the 90: a target
    // straight above gives 0, one to the right -90.
    Turn(*gun, std::atan2(toTarget.y, toTarget.x) * engine::Mathf::Rad2Deg - 90.0f);
    const engine::Vector2 up = gun->TransformDirection(engine::Vector2::up());
    // The limit is the full cone, so 30 allows 15 degrees either side.
    if (Weapon()->IsReady() && engine::Vector2::Angle(toTarget, up) < m_maxAttackAngle * 0.5f) {
        StartRoutine("Prepare", Prepare());
    }
}

// Both exits must release the lock, or the gun would stop tracking for good.
engine::Routine ActiveTurretAI::Prepare() {
    m_isGunLocked = true;
    co_await engine::WaitForSeconds{m_prepareDelay};
    if (!Detector()->IsDetected()) {
        m_isGunLocked = false;
        co_return;
    }
    RequestFire();
    co_await engine::WaitForSeconds{m_prepareDelay};
    m_isGunLocked = false;
}

std::string_view ActiveTurretAI::StateName() const {
    if (m_isGunLocked) {
        return "locked";
    }
    return Detector()->IsDetected() ? "tracking" : "idle";
}
