#pragma once
// The wall sensor of an enemy: three rays straight ahead (local +x) from a top, a middle and a bottom
// origin `m_verticalSeparation` apart, so a wall, a step or a crate in front of it is seen.

#include "game/enemies/checkers/RayChecker.hpp"

class ForwardChecker final : public RayChecker {
public:
    // Setting: local units between the top and bottom origins.
    float m_verticalSeparation = 0.0f;
    bool m_top = true;
    bool m_center = true;
    bool m_bottom = true;

    bool All() const { return m_top && m_bottom && m_center; }
    bool Any() const { return m_top || m_bottom || m_center; }

    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;
};
