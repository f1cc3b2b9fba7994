/*
 * Accepts every direction, leaving the radius, layer and line-of-sight tests of AddVisible to
 * decide what is seen.
 */
#include "game/enemies/detectors/CircleDetector.hpp"

#include <nlohmann/json.hpp>

void CircleDetector::DetectIteration(std::vector<engine::Rigidbody2D*>& targets) {
    AddVisible(m_radius, targets, [](engine::Vector2) { return true; });
}

void CircleDetector::Describe(nlohmann::json& out) const {
    DetectorBase::Describe(out);
    out["radius"] = m_radius;
}
