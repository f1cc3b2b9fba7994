/*
 * Turns both ends of the segment into world positions, casts along it and adds the rigidbody of
 * each hit to the caller's list in the order the cast returns them, with no sight test afterwards.
 */
#include "game/enemies/detectors/LineDetector.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/Physics2D.hpp"

#include <nlohmann/json.hpp>

void LineDetector::DetectIteration(std::vector<engine::Rigidbody2D*>& targets) {
    const engine::Vector2 start = m_worldSpace ? m_start : transform().TransformPoint(m_start);
    const engine::Vector2 end = m_worldSpace ? m_end : transform().TransformPoint(m_end);
    for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(start, end, m_targetMask, Filter())) {
        targets.push_back(hit.rigidbody.get());
    }
}

void LineDetector::Describe(nlohmann::json& out) const {
    DetectorBase::Describe(out);
    out["worldSpace"] = m_worldSpace;
}
