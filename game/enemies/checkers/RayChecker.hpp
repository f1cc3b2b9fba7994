#pragma once
// What the wall and ground sensors share: every physics step, on every peer, three parallel rays of
// `m_rayLength` world units from origins around `m_offset` (local units) along one local axis,
// converted to world space by the object's whole transform, so mirroring the enemy mirrors its
// sensor. Each ray's result is kept in its flag, the nearest hit distance in `m_distance` (the
// largest float when nothing was hit), and `Detected` is raised after every pass in which any ray
// hit, not only on a change. Before the first pass every flag reads as hit.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Vector2.hpp"

#include <array>
#include <limits>

class RayChecker : public engine::Component {
public:
    // Settings: the middle ray's origin (local units), the length of each ray (world units) and the
    // layers that count.
    engine::Vector2 m_offset;
    float m_rayLength = 0.0f;
    int m_collisionMask = 0;
    // Nearest hit of the last pass, world units.
    float m_distance = std::numeric_limits<float>::max();

    engine::Event<> Detected;

    float RayLength() const { return m_rayLength; }

    void Describe(nlohmann::json& out) const override;

protected:
    // Casts the three rays from these local origins along the local direction and stores whether
    // each hit in `hits`, in the same order.
    void Pass(const std::array<engine::Vector2, 3>& origins, engine::Vector2 localDirection,
              const std::array<bool*, 3>& hits);
};
