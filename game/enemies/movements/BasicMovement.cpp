/*
 * Eases the body's horizontal velocity towards the target once per physics step, and only while
 * the base class has the enemy moving.
 */
#include "game/enemies/movements/BasicMovement.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/core/utils/Rigidbody2DExtensions.hpp"
#include "game/network/NetworkExtensions.hpp"

void BasicMovement::Awake() {
    m_rb2D = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
}

void BasicMovement::FixedMoveIteration() {
    engine::Rigidbody2D* const body = m_rb2D.get();
    if (body == nullptr || NetworkExtensions::IsRemoteCopy(this)) {
        return;
    }
    const float target = transform().localScale().x * m_speed;
    // Starts from the body's actual velocity, so a knock or a wall is taken into account.
    // `m_velocityXSmoothing` is the damper's own rate of change, updated by the call and needed
    // again in the next step.
    const float velocity =
        engine::Mathf::SmoothDamp(Rigidbody2DExtensions::GetVelocityX(*body), target, m_velocityXSmoothing,
                                  m_accelerationTime, engine::Time::fixedDeltaTime());
    Rigidbody2DExtensions::SetVelocityX(*body, velocity);
}
