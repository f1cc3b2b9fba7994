/*
 * Spreads three origins vertically around `m_offset`, half the separation to each side, and gives
 * the shared pass their flags in the same order.
 */
#include "game/enemies/checkers/ForwardChecker.hpp"

#include <nlohmann/json.hpp>

void ForwardChecker::FixedUpdate() {
    const float half = m_verticalSeparation * 0.5f;
    Pass({engine::Vector2{m_offset.x, m_offset.y + half}, m_offset, engine::Vector2{m_offset.x, m_offset.y - half}},
         engine::Vector2::right(), {&m_top, &m_center, &m_bottom});
}

void ForwardChecker::Describe(nlohmann::json& out) const {
    RayChecker::Describe(out);
    out["top"] = m_top;
    out["center"] = m_center;
    out["bottom"] = m_bottom;
}
