/*
 * Keeps the hinge's limits in degrees and hands them to Box2D in radians, both when the joint is
 * made and while it runs. The limit setters change a live joint in place; remaking it would take
 * the current pose as the new zero angle.
 */
#include "engine/physics/HingeJoint2D.hpp"

#include "engine/physics/Box2DBridge.hpp"

#include <utility>

namespace engine {

void HingeJoint2D::setUseLimits(bool on) {
    m_useLimits = on;
    if (b2RevoluteJoint* running = live()) {
        running->EnableLimit(on);
    }
}

void HingeJoint2D::setLimits(JointAngleLimits2D limits) {
    // Box2D requires the lower limit not to exceed the upper, so 90 and 20 are stored as 20 and
    // 90.
    if (limits.min > limits.max) {
        std::swap(limits.min, limits.max);
    }
    m_limits = limits;
    if (b2RevoluteJoint* running = live()) {
        running->SetLimits(limits.min * Mathf::Deg2Rad, limits.max * Mathf::Deg2Rad);
    }
}

float HingeJoint2D::jointAngle() const {
    const b2RevoluteJoint* running = live();
    return running != nullptr ? running->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    const b2RevoluteJoint* running = live();
    return running != nullptr ? running->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, const Frame& frame) const {
    // Body B turns relative to body A, so the own body is B and the angle reads as its rotation.
    b2RevoluteJointDef def;
    def.bodyA = frame.connected;
    def.bodyB = frame.own;
    def.localAnchorA = ToB2(frame.connectedAnchor);
    def.localAnchorB = ToB2(frame.ownAnchor);
    // Makes the starting pose read as zero: with the own body at 90 degrees and the connected one
    // at 30, the reference is 60 and jointAngle() begins at 0.
    def.referenceAngle = (frame.ownDegrees - frame.connectedDegrees) * Mathf::Deg2Rad;
    def.enableLimit = m_useLimits;
    def.lowerAngle = m_limits.min * Mathf::Deg2Rad;
    def.upperAngle = m_limits.max * Mathf::Deg2Rad;
    FillMotor(def);
    def.collideConnected = frame.collideConnected;
    return world.CreateJoint(&def);
}

} // namespace engine
