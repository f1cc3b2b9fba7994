#pragma once
// The ground sensor of an enemy: three rays straight down (local -y) from a left, a middle and a
// right origin `m_horizontalSeparation` apart. Local +x is ahead, so `m_right` is always the ray in
// front of the enemy and `m_left` the one behind it, whichever way it faces: a miss ahead is a ledge.

#include "game/enemies/checkers/RayChecker.hpp"

class HorizontalChecker final : public RayChecker {
public:
    // Setting: local units between the left and right origins.
    float m_horizontalSeparation = 1.0f;
    bool m_right = true;
    bool m_left = true;
    bool m_center = true;

    HorizontalChecker() {
        m_offset = {0.0f, -0.5f};
        m_rayLength = 1.0f;
    }

    bool All() const { return m_right && m_left && m_center; }
    bool Any() const { return m_right || m_left || m_center; }

    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;
};
