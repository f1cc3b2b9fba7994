/*
 * Keeps one Box2D joint in line with the component's settings and with the two bodies it connects.
 * The setters store their value and remake the joint through Rebuild, while Refresh remakes it
 * only when one of the bodies has changed; both end in the subclass's CreateJoint. All of this
 * needs the registration made in OnEnable, so before it the setters merely store.
 */
#include "engine/physics/Joint2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <utility>

namespace engine {

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    m_connectedBody = body;
    Rebuild();
}

void Joint2D::setAnchor(Vector2 anchor) {
    m_anchor = anchor;
    Rebuild();
}

void Joint2D::setConnectedAnchor(Vector2 anchor) {
    m_connectedAnchor = anchor;
    Rebuild();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    m_autoConfigureConnectedAnchor = on;
    Rebuild();
}

void Joint2D::setEnableCollision(bool on) {
    m_enableCollision = on;
    Rebuild();
}

void Joint2D::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::RequireFor(*this);
    if (world == nullptr) {
        return;
    }
    m_registered = true;
    world->Register(*this);
    // The own body may be enabled after the joint; the next step reports a body that is still missing.
    Refresh(false);
}

void Joint2D::OnDisable() {
    if (!m_registered) {
        return;
    }
    // Must come while the joint is still registered with a current world, as the joint is
    // destroyed through that world.
    DestroyJoint();
    m_registered = false;
    PhysicsWorld::Current()->Unregister(*this);
}

// The joint is destroyed first because Refresh returns early when a joint exists between the same
// two bodies, and a changed anchor would then have no effect.
void Joint2D::Rebuild() {
    if (m_registered) {
        DestroyJoint();
        Refresh(false);
    }
}

void Joint2D::DestroyJoint() {
    // The member is cleared as the pointer is taken, so a second call finds null and does nothing.
    if (b2Joint* live = std::exchange(m_joint, nullptr)) {
        PhysicsWorld::Current()->box2d().DestroyJoint(live);
    }
}

void Joint2D::Refresh(bool reportMissingBody) {
    PhysicsWorld& world = *PhysicsWorld::Current();
    const Rigidbody2D* ownBody = GetComponent<Rigidbody2D>();
    b2Body* own = ownBody != nullptr ? ownBody->body() : nullptr;
    const Rigidbody2D* connectedBody = m_connectedBody.get();
    // Without a connected body, or while that one has no live Box2D body, the joint holds to the
    // world's ground body. Once the body appears, the comparison below fails and the next Refresh
    // joins to it.
    b2Body* connected = connectedBody != nullptr && connectedBody->body() != nullptr ? connectedBody->body()
                                                                                     : &world.groundBody();
    if (m_joint != nullptr && own == m_jointedOwn && connected == m_jointedConnected) {
        return;
    }
    DestroyJoint();
    if (own == nullptr || own == connected) {
        // The flag keeps a joint that stays unjoined from logging again on each call.
        if (reportMissingBody && !m_reportedMissingBody) {
            m_reportedMissingBody = true;
            Log::Error(
                typeName() + " on '" + gameObject().name() +
                    "' joins nothing: it needs an enabled Rigidbody2D on its own object and a connected "
                    "body other than that one",
                *this);
        }
        return;
    }
    const Vector2 worldAnchor = transform().TransformPoint(m_anchor);
    // While this is on, the stored connected anchor is overwritten whenever the joint is made, so
    // that both anchors start at the same world point. For unrotated, unscaled objects, an own
    // object at (2, 0) with anchor (0.5, 0) gives the world point (2.5, 0), and a connected object
    // at (1, 0) gets (1.5, 0). Against the ground body the anchor is itself a world point.
    if (m_autoConfigureConnectedAnchor) {
        m_connectedAnchor = connected == &world.groundBody()
                                ? worldAnchor
                                : connectedBody->transform().InverseTransformPoint(worldAnchor);
    }
    const Vector2 connectedWorld = connected == &world.groundBody()
                                       ? m_connectedAnchor
                                       : connectedBody->transform().TransformPoint(m_connectedAnchor);
    // Anchors go into the bodies' frames through the transforms, which is where the bodies will be
    // even when a teleport is still pending.
    Frame frame;
    frame.own = own;
    frame.connected = connected;
    frame.ownAnchor = RigidFrameOf(transform()).Inverse().Apply(worldAnchor);
    frame.connectedAnchor = connected == &world.groundBody()
                                ? connectedWorld
                                : RigidFrameOf(connectedBody->transform()).Inverse().Apply(connectedWorld);
    frame.ownDegrees = transform().rotation();
    frame.connectedDegrees = connected == &world.groundBody() ? 0.0f : connectedBody->transform().rotation();
    frame.collideConnected = m_enableCollision;
    m_joint = CreateJoint(world.box2d(), frame);
    m_joint->GetUserData().pointer = UserPointer(*this);
    // Remembered so that the next Refresh can tell whether either body was replaced.
    m_jointedOwn = own;
    m_jointedConnected = connected;
}

} // namespace engine
