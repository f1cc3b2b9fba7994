#pragma once
// Starts its object off with a random velocity: when the object starts (on every peer) it draws an
// angle and a speed from its ranges and sets the rigid body's velocity to that speed along the unit
// vector pointing right turned by the angle. The velocity is set, not added as a force.

#include "engine/core/Component.hpp"
#include "game/core/utils/RangeFloat.hpp"

class Impulse : public engine::Component {
public:
    // Settings: degrees counter-clockwise from world right, and world units per second.
    RangeFloat m_angle;
    RangeFloat m_force;

    void Start() override;
};
