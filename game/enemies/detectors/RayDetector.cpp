/*
 * Casts one ray from the detector's position and adds at most one rigidbody, after a second test
 * for sight.
 */
#include "game/enemies/detectors/RayDetector.hpp"

#include "engine/core/Affine2D.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics2D.hpp"

#include <nlohmann/json.hpp>

void RayDetector::DetectIteration(std::vector<engine::Rigidbody2D*>& targets) {
    const engine::Vector2 direction = transform().localToWorld().ApplyVector(m_direction);
    // A zero direction, the default of `m_direction`, gives nothing to cast along.
    if (direction.sqrMagnitude() == 0.0f) {
        return;
    }
    const engine::Vector2 here = Position();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(here, direction, m_length, m_targetMask, Filter());
    if (!hit) {
        return;
    }
    // Sight is tested to the object's position rather than the point hit, so a visible edge is not
    // enough.
    if (InSight(here, hit.transform ? engine::Vector2(hit.transform->position()) : hit.point)) {
        targets.push_back(hit.rigidbody.get());
    }
}

void RayDetector::Describe(nlohmann::json& out) const {
    DetectorBase::Describe(out);
    out["length"] = m_length;
}
