#pragma once
// A detector that sees inside a view cone: like the circle detector, every collider on the target
// layers within `m_radius` whose object the sight ray reaches, but only those less than half of
// `m_angle` off the cone's axis. The axis is `m_direction` degrees from local +x, mirrored with the
// object's scale, so a turned enemy looks the other way.

#include "game/enemies/detectors/DetectorBase.hpp"

#include "engine/core/Vector2.hpp"

class FieldDetector final : public DetectorBase {
public:
    // Settings: world units, and degrees (the cone's full opening; its axis counter-clockwise from
    // local +x).
    float m_radius = 3.0f;
    float m_angle = 90.0f;
    float m_direction = 0.0f;

    // The cone's axis in world space, scaled by the object's world scale.
    engine::Vector2 WorldDirection() const;

    void Describe(nlohmann::json& out) const override;

protected:
    void DetectIteration(std::vector<engine::Rigidbody2D*>& targets) override;
};
