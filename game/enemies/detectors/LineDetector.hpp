#pragma once
// A detector that sees everything crossing a segment, walls or not: a tripwire. Every collider on
// the target layers along the segment from `m_start` to `m_end` is a candidate, nearest the start
// first.

#include "game/enemies/detectors/DetectorBase.hpp"

#include "engine/core/Vector2.hpp"

class LineDetector final : public DetectorBase {
public:
    // Settings: the ends, world positions, or local to the object when `m_worldSpace` is false.
    engine::Vector2 m_start{0.0f, -1.0f};
    engine::Vector2 m_end{0.0f, 1.0f};
    bool m_worldSpace = true;

    void Describe(nlohmann::json& out) const override;

protected:
    void DetectIteration(std::vector<engine::Rigidbody2D*>& targets) override;
};
