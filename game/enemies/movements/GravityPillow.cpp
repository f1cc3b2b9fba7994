/*
 * Each physics step turns the ground sensor's distance into an upward impulse, then damps the
 * vertical velocity. With no ground in view it does neither, so a fall is not slowed.
 */
#include "game/enemies/movements/GravityPillow.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/core/utils/Rigidbody2DExtensions.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/network/NetworkExtensions.hpp"

void GravityPillow::Awake() {
    m_rigidbody2D = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
    m_horizontalChecker = ComponentExtensions::GetRequiredComponent<HorizontalChecker>(*this);
}

void GravityPillow::FixedUpdate() {
    ApplyRepusion();
}

void GravityPillow::ApplyRepusion() {
    engine::Rigidbody2D* const body = m_rigidbody2D.get();
    const HorizontalChecker* const ground = m_horizontalChecker.get();
    if (body == nullptr || ground == nullptr || !ground->Any() || NetworkExtensions::IsRemoteCopy(this)) {
        return;
    }
    // With a reach of 2 and the ground at 0.5, closeness is 0.75 and the lift three quarters of
    // `m_repulsion`. A reach of 0 gives no lift instead of a division by zero.
    const float reach = ground->RayLength();
    // Clamped: before the sensor's first pass its distance is still the largest float.
    const float closeness = reach > 0.0f ? engine::Mathf::Clamp01(1.0f - ground->m_distance / reach) : 0.0f;
    body->AddForce({0.0f, m_repulsion * closeness}, engine::ForceMode2D::Impulse);
    const float vy = Rigidbody2DExtensions::GetVelocityY(*body);
    // Damps both ways: 4 becomes 3.7 and -4 becomes -3.7.
    Rigidbody2DExtensions::SetVelocityY(*body, vy + (0.0f - vy) * VERTICAL_DAMPING);
}
