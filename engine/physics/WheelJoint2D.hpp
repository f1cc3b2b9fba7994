#pragma once
// A wheel: the connected body (the wheel) turns freely about the anchor and slides along the
// suspension axis, held to the anchor by a damped spring, optionally driven by a motor.

#include "engine/physics/MotorizedJoint2D.hpp"

namespace engine {

struct JointSuspension2D {
    float dampingRatio = 0.7f; // 0 bounces forever, 1 settles without overshoot
    float frequency = 2.0f;    // spring frequency in hertz; 0 leaves the axis free
    float angle = 90.0f;       // world direction of the axis when the joint is made, degrees
};

class WheelJoint2D final : public MotorizedJoint2D<b2WheelJoint> {
public:
    JointSuspension2D suspension() const { return m_suspension; }
    void setSuspension(JointSuspension2D suspension);
    // How far the wheel sits along the axis from the anchor, world units.
    float jointTranslation() const;
    float jointSpeed() const; // turning speed of the wheel, degrees per second

protected:
    b2Joint* CreateJoint(b2World& world, const Frame& frame) const override;

private:
    JointSuspension2D m_suspension;
};

} // namespace engine
