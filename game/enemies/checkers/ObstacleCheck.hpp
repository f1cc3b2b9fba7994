#pragma once
// A sensor of obstacles around an enemy that is kept for templates that carry it: it counts its
// physics steps, and its checks in the four directions find nothing. No behaviour reads it.

#include "engine/core/Component.hpp"

#include <cstdint>

class ObstacleCheck final : public engine::Component {
public:
    // Settings.
    int m_obstacleMask = 0;
    float m_rayLength = 0.0f;
    std::int32_t m_tickRate = 5;

    void CheckForward() const {}
    void CheckBackward() const {}
    void CheckTop() const {}
    void CheckBottom() const {}

    void FixedUpdate() override { ++m_tickCount; }

private:
    std::int32_t m_tickCount = 2;
};
