#pragma once
// A detector that sees the first thing along a ray: the nearest collider on the target layers within
// `m_length` along `m_direction` (local, turned and mirrored with the object), if no obstacle stands
// between the detector and that collider's object.

#include "game/enemies/detectors/DetectorBase.hpp"

#include "engine/core/Vector2.hpp"

class RayDetector final : public DetectorBase {
public:
    // Settings: world units, and a local direction.
    float m_length = 0.0f;
    engine::Vector2 m_direction;

    void Describe(nlohmann::json& out) const override;

protected:
    void DetectIteration(std::vector<engine::Rigidbody2D*>& targets) override;
};
