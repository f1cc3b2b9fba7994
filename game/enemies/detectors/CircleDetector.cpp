#include "game/enemies/detectors/CircleDetector.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"

#include <nlohmann/json.hpp>

void CircleDetector::DetectIteration(std::vector<engine::Rigidbody2D*>& targets) {
    const engine::Vector3 here3 = transform().position();
    const engine::Vector2 here{here3.x, here3.y};
    const engine::QueryFilter filter = Filter();
    for (const engine::Ref<engine::Collider2D>& found :
         engine::Physics2D::OverlapCircleAll(here, m_radius, m_targetMask, filter)) {
        engine::Collider2D* const collider = found.get();
        if (collider == nullptr) {
            continue;
        }
        const engine::Vector3 there = collider->transform().position();
        const engine::Vector2 toTarget = engine::Vector2{there.x, there.y} - here;
        if (!engine::Physics2D::Raycast(here, toTarget, toTarget.magnitude(), m_obstacleMask, filter)) {
            targets.push_back(collider->attachedRigidbody());
        }
    }
}

void CircleDetector::Describe(nlohmann::json& out) const {
    DetectorBase::Describe(out);
    out["radius"] = m_radius;
}
