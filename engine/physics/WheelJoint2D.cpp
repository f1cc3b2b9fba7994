#include "engine/physics/WheelJoint2D.hpp"

#include "engine/physics/Box2DBridge.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

b2WheelJoint* WheelJoint2D::wheel() const {
    return static_cast<b2WheelJoint*>(joint());
}

void WheelJoint2D::setSuspension(JointSuspension2D suspension) {
    suspension.dampingRatio = std::max(0.0f, suspension.dampingRatio);
    suspension.frequency = std::max(0.0f, suspension.frequency);
    m_suspension = suspension;
    Rebuild();
}

void WheelJoint2D::setUseMotor(bool on) {
    m_useMotor = on;
    if (b2WheelJoint* live = wheel()) {
        live->EnableMotor(on);
    }
}

void WheelJoint2D::setMotor(JointMotor2D motor) {
    m_motor = motor;
    if (b2WheelJoint* live = wheel()) {
        live->SetMotorSpeed(motor.motorSpeed * Mathf::Deg2Rad);
        live->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

float WheelJoint2D::jointTranslation() const {
    const b2WheelJoint* live = wheel();
    return live != nullptr ? live->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::jointSpeed() const {
    const b2WheelJoint* live = wheel();
    return live != nullptr ? live->GetJointAngularSpeed() * Mathf::Rad2Deg : 0.0f;
}

b2Joint* WheelJoint2D::CreateJoint(b2World& world, const Frame& frame) const {
    // Body A carries the axis: the own body; the connected body is the wheel.
    b2WheelJointDef def;
    def.bodyA = frame.own;
    def.bodyB = frame.connected;
    def.localAnchorA = ToB2(frame.ownAnchor);
    def.localAnchorB = ToB2(frame.connectedAnchor);
    const float axisRadians = (m_suspension.angle - frame.ownDegrees) * Mathf::Deg2Rad;
    def.localAxisA.Set(std::cos(axisRadians), std::sin(axisRadians));
    b2LinearStiffness(def.stiffness, def.damping, m_suspension.frequency, m_suspension.dampingRatio, frame.own,
                      frame.connected);
    def.enableMotor = m_useMotor;
    def.motorSpeed = m_motor.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = m_motor.maxMotorTorque;
    def.collideConnected = frame.collideConnected;
    return world.CreateJoint(&def);
}

} // namespace engine
