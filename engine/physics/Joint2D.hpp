#pragma once
// The base of the 2D joints: a constraint between the rigid body on the joint's own object and a
// connected body (or the world, when there is none).
//
// `anchor` is a point in the own object's local space; `connectedAnchor` one in the connected
// body's local space, or a world point without a connected body. With
// `autoConfigureConnectedAnchor` (the default) the connected anchor is computed when the joint is
// made, so that both anchors start on the same world point. The joint exists while the component
// is enabled and the own body exists; it is made again when either body changes.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Rigidbody2D;

// A joint's motor: the speed it drives towards and the most torque (or force) it may use for that.
struct JointMotor2D {
    float motorSpeed = 0.0f;         // degrees per second
    float maxMotorTorque = 10000.0f; // mass x world units squared per second squared
};

class Joint2D : public Component {
public:
    Rigidbody2D* connectedBody() const { return m_connectedBody.get(); }
    void setConnectedBody(Rigidbody2D* body);
    Vector2 anchor() const { return m_anchor; }
    void setAnchor(Vector2 anchor);
    Vector2 connectedAnchor() const { return m_connectedAnchor; }
    void setConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return m_autoConfigureConnectedAnchor; }
    void setAutoConfigureConnectedAnchor(bool on);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return m_enableCollision; }
    void setEnableCollision(bool on);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // What a concrete joint needs to make its Box2D joint; anchors are in each body's own frame.
    struct Frame {
        b2Body* own = nullptr;
        b2Body* connected = nullptr;
        Vector2 ownAnchor;
        Vector2 connectedAnchor;
        float ownDegrees = 0.0f;       // world rotation of the own body
        float connectedDegrees = 0.0f; // world rotation of the connected body, 0 for the world
        bool collideConnected = false;
    };

    virtual b2Joint* CreateJoint(b2World& world, const Frame& frame) const = 0;
    // The live Box2D joint, or nullptr while there is none.
    b2Joint* joint() const { return m_joint; }
    // Makes the joint again with the current settings.
    void Rebuild();

private:
    friend class PhysicsWorld;

    // Makes the joint when it is missing or its bodies changed; `reportMissingBody` logs once when
    // the own object has no body to join.
    void Refresh(bool reportMissingBody);
    void DestroyJoint();
    // Box2D removed the joint along with one of its bodies.
    void ForgetJoint() { m_joint = nullptr; }

    Ref<Rigidbody2D> m_connectedBody;
    Vector2 m_anchor;
    Vector2 m_connectedAnchor;
    bool m_autoConfigureConnectedAnchor = true;
    bool m_enableCollision = false;

    bool m_registered = false;
    bool m_reportedMissingBody = false;
    b2Joint* m_joint = nullptr;
    b2Body* m_jointedOwn = nullptr;
    b2Body* m_jointedConnected = nullptr;
};

} // namespace engine
