/*
 * Turns three raycasts into one flag each, a shared nearest distance and at most one event per
 * pass.
 */
#include "game/enemies/checkers/RayChecker.hpp"

#include "engine/core/Affine2D.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics2D.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

void RayChecker::Pass(const std::array<engine::Vector2, 3>& origins, engine::Vector2 localDirection,
                      const std::array<bool*, 3>& hits) {
    const engine::Vector2 direction = transform().localToWorld().ApplyVector(localDirection);
    // Starting again from the largest float drops the previous pass's value, so hits at 0.8 and
    // 0.3 leave 0.3.
    m_distance = std::numeric_limits<float>::max();
    bool any = false;
    for (std::size_t ray = 0; ray < origins.size(); ++ray) {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(transform().TransformPoint(origins[ray]),
                                                                    direction, m_rayLength, m_collisionMask);
        *hits[ray] = static_cast<bool>(hit);
        if (hit) {
            m_distance = std::min(m_distance, hit.distance);
            any = true;
        }
    }
    // Raised after the loop, so listeners see a finished set of flags, and one that flips the
    // enemy cannot move the remaining origins mid-pass.
    if (any) {
        Detected.Invoke();
    }
}

void RayChecker::Describe(nlohmann::json& out) const {
    out["distance"] = m_distance;
}
