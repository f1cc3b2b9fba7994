#pragma once
// A joint with a motor, for the joint types whose Box2D joint has one (hinge: b2RevoluteJoint,
// wheel: b2WheelJoint). Motor changes reach a live joint at once.

#include "engine/core/Mathf.hpp"
#include "engine/physics/Joint2D.hpp"

class b2RevoluteJoint;
class b2WheelJoint;

namespace engine {

template <class Box2DJoint> class MotorizedJoint2D : public Joint2D {
public:
    bool useMotor() const { return m_useMotor; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return m_motor; }
    void setMotor(JointMotor2D motor);

protected:
    // The live Box2D joint of this type, or nullptr.
    Box2DJoint* live() const;
    // Copies the motor settings into a Box2D joint definition.
    template <class Definition> void FillMotor(Definition& definition) const {
        definition.enableMotor = m_useMotor;
        definition.motorSpeed = m_motor.motorSpeed * Mathf::Deg2Rad;
        definition.maxMotorTorque = m_motor.maxMotorTorque;
    }

private:
    bool m_useMotor = false;
    JointMotor2D m_motor;
};

extern template class MotorizedJoint2D<b2RevoluteJoint>;
extern template class MotorizedJoint2D<b2WheelJoint>;

} // namespace engine
