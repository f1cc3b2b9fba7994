#pragma once
// A hinge: the two bodies share the anchor point and turn freely about it, optionally within limits
// and driven by a motor. Angles are the own body's rotation relative to the connected body since
// the joint was made, degrees counter-clockwise.

#include "engine/physics/MotorizedJoint2D.hpp"

namespace engine {

struct JointAngleLimits2D {
    float min = 0.0f;   // degrees
    float max = 359.0f; // degrees
};

class HingeJoint2D final : public MotorizedJoint2D<b2RevoluteJoint> {
public:
    bool useLimits() const { return m_useLimits; }
    void setUseLimits(bool on);
    JointAngleLimits2D limits() const { return m_limits; }
    // A minimum above the maximum is swapped with it.
    void setLimits(JointAngleLimits2D limits);
    float jointAngle() const;
    float jointSpeed() const; // degrees per second

protected:
    b2Joint* CreateJoint(b2World& world, const Frame& frame) const override;

private:
    bool m_useLimits = false;
    JointAngleLimits2D m_limits;
};

} // namespace engine
