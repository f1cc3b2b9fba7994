/*
 * Draws a direction in degrees and a speed, then splits them into a velocity by cosine and sine:
 * 90 degrees at speed 4 gives about (0, 4).
 */
#include "game/world/health/Impulse.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

#include <cmath>

void Impulse::Start() {
    engine::Rigidbody2D* const body = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
    const float angle = m_angle.RandomValue() * engine::Mathf::Deg2Rad;
    const float force = m_force.RandomValue();
    if (body != nullptr) {
        body->setVelocity({force * std::cos(angle), force * std::sin(angle)});
    }
}
