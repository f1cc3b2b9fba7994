/*
 * Stores motor settings and passes them on to the Box2D joint while one exists; otherwise they
 * wait for FillMotor to copy them into a new definition.
 */
#include "engine/physics/MotorizedJoint2D.hpp"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>

namespace engine {

// The cast is unchecked, so a derived class's CreateJoint must return a joint of exactly this
// type.
template <class Box2DJoint> Box2DJoint* MotorizedJoint2D<Box2DJoint>::live() const {
    return static_cast<Box2DJoint*>(joint());
}

template <class Box2DJoint> void MotorizedJoint2D<Box2DJoint>::setUseMotor(bool on) {
    m_useMotor = on;
    if (Box2DJoint* running = live()) {
        running->EnableMotor(on);
    }
}

template <class Box2DJoint> void MotorizedJoint2D<Box2DJoint>::setMotor(JointMotor2D motor) {
    m_motor = motor;
    if (Box2DJoint* running = live()) {
        // Box2D works in radians: 180 degrees per second becomes about 3.14.
        running->SetMotorSpeed(motor.motorSpeed * Mathf::Deg2Rad);
        running->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

template class MotorizedJoint2D<b2RevoluteJoint>;
template class MotorizedJoint2D<b2WheelJoint>;

} // namespace engine
