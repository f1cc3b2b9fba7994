#pragma once
// A turret with a gun that turns: every physics step, while its detector sees a target, the gun
// turns towards it at `m_rotationSpeed` degrees a second; once it points within half of
// `m_maxAttackAngle` of the target and the weapon is ready, the gun holds still for
// `m_prepareDelay` seconds (the aim is taken), fires if the target is still seen, and holds a moment
// longer. With nothing seen the gun turns back to rest, pointing up. The gun turns on every peer
// towards the target each is told of, so a client sees it aim as the host does.

#include "game/enemies/ais/AIBase.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class Transform;
}

class ActiveTurretAI final : public AIBase {
public:
    // Settings: the gun part, seconds of game time, degrees per second and degrees.
    engine::Ref<engine::Transform> m_gun;
    float m_prepareDelay = 0.5f;
    float m_rotationSpeed = 90.0f;
    float m_maxAttackAngle = 30.0f;

    bool IsGunLocked() const { return m_isGunLocked; }
    // Turns `current` (degrees) towards `target` by at most `maxDegrees`, the shorter way round.
    static float RotateTowards(float current, float target, float maxDegrees);

    void Start() override;
    void FixedUpdate() override;

protected:
    Needs RequiredCompanions() const override { return {.detector = true, .weapon = true}; }
    void AIIteration() override {}
    std::string_view StateName() const override;

private:
    engine::Routine Prepare();
    void Turn(engine::Transform& gun, float target) const;

    bool m_isGunLocked = false;
};
