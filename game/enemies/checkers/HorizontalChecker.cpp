/*
 * Spreads three origins sideways around `m_offset` for the shared pass: by default they lie at x
 * -0.5, 0 and 0.5, all at y -0.5.
 */
#include "game/enemies/checkers/HorizontalChecker.hpp"

#include <nlohmann/json.hpp>

void HorizontalChecker::FixedUpdate() {
    const float half = m_horizontalSeparation * 0.5f;
    Pass({engine::Vector2{m_offset.x - half, m_offset.y}, m_offset, engine::Vector2{m_offset.x + half, m_offset.y}},
         engine::Vector2::down(), {&m_left, &m_center, &m_right});
}

void HorizontalChecker::Describe(nlohmann::json& out) const {
    RayChecker::Describe(out);
    out["left"] = m_left;
    out["center"] = m_center;
    out["right"] = m_right;
}
