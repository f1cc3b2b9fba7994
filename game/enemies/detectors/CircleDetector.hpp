#pragma once
// A detector that sees what is inside a circle around it and in its line of sight: every collider on
// the target layers inside `m_radius` whose object a ray from the detector reaches through nothing on
// the obstacle layers.

#include "game/enemies/detectors/DetectorBase.hpp"

class CircleDetector final : public DetectorBase {
public:
    // Setting, world units.
    float m_radius = 0.0f;

    void Describe(nlohmann::json& out) const override;

protected:
    void DetectIteration(std::vector<engine::Rigidbody2D*>& targets) override;
};
