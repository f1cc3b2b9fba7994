/*
 * Turns a suspension given as angle, frequency and damping ratio into a Box2D wheel joint, and
 * reads travel and turning speed from the live joint, or 0 while there is none.
 */
#include "engine/physics/WheelJoint2D.hpp"

#include "engine/physics/Box2DBridge.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void WheelJoint2D::setSuspension(JointSuspension2D suspension) {
    suspension.dampingRatio = std::max(0.0f, suspension.dampingRatio);
    suspension.frequency = std::max(0.0f, suspension.frequency);
    m_suspension = suspension;
    // The settings reach Box2D only through the definition filled in CreateJoint.
    Rebuild();
}

float WheelJoint2D::jointTranslation() const {
    const b2WheelJoint* running = live();
    return running != nullptr ? running->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::jointSpeed() const {
    const b2WheelJoint* running = live();
    return running != nullptr ? running->GetJointAngularSpeed() * Mathf::Rad2Deg : 0.0f;
}

b2Joint* WheelJoint2D::CreateJoint(b2World& world, const Frame& frame) const {
    // Body A carries the axis: the own body; the connected body is the wheel.
    b2WheelJointDef def;
    def.bodyA = frame.own;
    def.bodyB = frame.connected;
    def.localAnchorA = ToB2(frame.ownAnchor);
    def.localAnchorB = ToB2(frame.connectedAnchor);
    // The angle is a world direction, but Box2D wants the axis in body A's frame: 90 degrees on a
    // body turned by 30 becomes 60.
    const float axisRadians = (m_suspension.angle - frame.ownDegrees) * Mathf::Deg2Rad;
    def.localAxisA.Set(std::cos(axisRadians), std::sin(axisRadians));
    // Converts hertz and damping ratio to stiffness and damping for the masses of these two
    // bodies.
    b2LinearStiffness(def.stiffness, def.damping, m_suspension.frequency, m_suspension.dampingRatio,
                      frame.own, frame.connected);
    FillMotor(def);
    def.collideConnected = frame.collideConnected;
    return world.CreateJoint(&def);
}

} // namespace engine
