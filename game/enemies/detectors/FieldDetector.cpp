/*
 * Narrows the circular search to a cone by giving AddVisible an angle test around a world-space
 * axis.
 */
#include "game/enemies/detectors/FieldDetector.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/Transform.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

engine::Vector2 FieldDetector::WorldDirection() const {
    const float radians = m_direction * engine::Mathf::Deg2Rad;
    const engine::Vector3 scale = transform().lossyScale();
    // Scaling mirrors the axis with the enemy: direction 0 at scale x -1 gives (-1, 0). The result
    // need not have unit length, as only its angle is used.
    return {std::cos(radians) * scale.x, std::sin(radians) * scale.y};
}

void FieldDetector::DetectIteration(std::vector<engine::Rigidbody2D*>& targets) {
    const engine::Vector2 axis = WorldDirection();
    // The angle is the full width of the cone: 90 accepts targets less than 45 degrees to either
    // side.
    const float halfAngle = m_angle * 0.5f;
    AddVisible(m_radius, targets, [axis, halfAngle](engine::Vector2 toTarget) {
        return engine::Vector2::Angle(toTarget, axis) < halfAngle;
    });
}

void FieldDetector::Describe(nlohmann::json& out) const {
    DetectorBase::Describe(out);
    out["radius"] = m_radius;
    out["angle"] = m_angle;
}
