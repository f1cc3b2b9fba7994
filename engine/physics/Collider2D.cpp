/*
 * Keeps a collider's Box2D fixtures in step with its component. Build picks the body, the nearest
 * Rigidbody2D up the hierarchy or a static body of its own, and lets the derived class add shapes
 * through FixtureMaker; Teardown undoes all of it. Setters go through Rebuild, while
 * SyncFromTransform compares layer, change stamp, owner and relative pose to do the least work
 * that brings the fixtures up to date.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The tolerance grows with the value: 0.00001 near 0, about 0.001 at 100. It is measured against
// `a`.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(a));
}

bool Near(const Affine2D& x, const Affine2D& y) {
    return Near(x.a, y.a) && Near(x.b, y.b) && Near(x.c, y.c) && Near(x.d, y.d) && Near(x.tx, y.tx) &&
           Near(x.ty, y.ty);
}

} // namespace

// Receives the shapes of CreateShapes and turns each into a fixture on the chosen body, recorded
// in m_fixtures for Teardown. CreateFixture clones the shape, so callers may pass one from their
// stack.
class Collider2D::FixtureMaker final : public ShapeSink {
public:
    FixtureMaker(Collider2D& collider, b2Body& body) : m_collider(collider), m_body(body) {}

    void Add(const b2Shape& shape) override {
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = m_collider.m_isTrigger;
        // Bodies take their mass from their settings; the unit density of solid shapes only spreads
        // it, so triggers do not shift the centre of mass.
        def.density = m_collider.m_isTrigger ? 0.0f : 1.0f;
        def.friction = m_collider.m_friction;
        def.restitution = m_collider.m_bounciness;
        // ColliderOf reads this pointer back, so the fixture must not outlive the collider.
        def.userData.pointer = UserPointer(m_collider);
        m_collider.m_fixtures.push_back(m_body.CreateFixture(&def));
    }

private:
    Collider2D& m_collider;
    b2Body& m_body;
};

void Collider2D::setIsTrigger(bool trigger) {
    if (m_isTrigger != trigger) {
        m_isTrigger = trigger;
        Rebuild();
    }
}

void Collider2D::setOffset(Vector2 offset) {
    m_offset = offset;
    Rebuild();
}

void Collider2D::setFriction(float friction) {
    m_friction = std::max(0.0f, friction);
    Rebuild();
}

void Collider2D::setBounciness(float bounciness) {
    // Limited to 0..1, so a bounce never returns more speed than came in.
    m_bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    Rebuild();
}

ColliderBounds Collider2D::bounds() const {
    // Without fixtures the bounds shrink to a point at the object's position.
    if (m_fixtures.empty()) {
        const Vector2 position = transform().position();
        return {position, position};
    }
    // Every shape has at least one child.
    b2AABB box{};
    // Starting from a real shape's box matters: the zeroed box would pull the world origin into
    // the union.
    m_fixtures.front()->GetShape()->ComputeAABB(&box, m_fixtures.front()->GetBody()->GetTransform(), 0);
    for (const b2Fixture* fixture : m_fixtures) {
        const b2Shape& shape = *fixture->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB part;
            shape.ComputeAABB(&part, fixture->GetBody()->GetTransform(), child);
            box.Combine(part);
        }
    }
    return {ToVector2(box.lowerBound), ToVector2(box.upperBound)};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return std::any_of(m_fixtures.begin(), m_fixtures.end(), [worldPoint](const b2Fixture* fixture) {
        return fixture->TestPoint(ToB2(worldPoint));
    });
}

void Collider2D::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::RequireFor(*this);
    if (world == nullptr) {
        return;
    }
    // Set before anything is built, since Rebuild and FollowOwner do nothing while it is false.
    m_inSimulation = true;
    world->Register(*this);
    Build();
}

void Collider2D::OnDisable() {
    if (!m_inSimulation) {
        return;
    }
    // Teardown comes first, while the collider is still registered; its contacts are released
    // last, after the fixtures are gone.
    Teardown();
    m_inSimulation = false;
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Unregister(*this);
        world->contacts().ReleaseCollider(*this);
    }
}

void Collider2D::Rebuild() {
    // Outside the simulation a setter only stores its value, and OnEnable builds with it later.
    if (m_inSimulation) {
        Teardown();
        Build();
    }
}

// The search starts at this object and climbs. A Rigidbody2D that has no Box2D body at the moment
// is passed over in favour of one further up.
Rigidbody2D* Collider2D::FindOwner() const {
    for (const GameObject* node = &gameObject(); node != nullptr; node = node->parent()) {
        if (Rigidbody2D* body = node->GetComponent<Rigidbody2D>();
            body != nullptr && body->body() != nullptr) {
            return body;
        }
    }
    return nullptr;
}

Affine2D Collider2D::LocalToBody(const Transform& bodyFrame) const {
    // Only the body's position and rotation are taken out, so scale stays in the map and ends up
    // in the shapes. With an unrotated body at x = 10 and a collider at x = 12, the map shifts by
    // 2.
    return RigidFrameOf(bodyFrame).Inverse() * transform().localToWorld();
}

// Expects a current world and nothing left from an earlier build; Rebuild runs Teardown first for
// that reason.
void Collider2D::Build() {
    PhysicsWorld& world = *PhysicsWorld::Current();
    Rigidbody2D* owner = FindOwner();
    b2Body* body = owner != nullptr ? owner->body() : nullptr;
    if (body == nullptr) {
        const Vector2 position = transform().position();
        const float degrees = transform().rotation();
        if (!IsFinite(position) || !std::isfinite(degrees)) {
            Log::Error(typeName() + " on '" + gameObject().name() +
                           "' sits at a position or rotation that is not a finite number; it has no shape",
                       *this);
            return;
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(position);
        def.angle = degrees * Mathf::Deg2Rad;
        m_ownBody = world.box2d().CreateBody(&def);
        body = m_ownBody;
    }
    // With a body of its own the collider is its own frame, so position and rotation cancel out
    // and scale remains.
    m_localToBody = LocalToBody(owner != nullptr ? owner->transform() : transform());
    FixtureMaker maker(*this, *body);
    CreateShapes(m_localToBody, maker);
    m_builtLayer = gameObject().layer();
    // The owner is attached even when CreateShapes added nothing, so later syncs still compare
    // against the right body.
    if (owner != nullptr) {
        m_attachedRigidbody = owner;
        owner->AttachCollider(*this);
    }
    RecordStamp();
}

void Collider2D::Teardown() {
    if (!m_fixtures.empty()) {
        // The fixtures share one body, as one FixtureMaker made them all.
        b2Body& body = *m_fixtures.front()->GetBody();
        // Has to come before the fixtures are destroyed, because Box2D removes their contacts with
        // them.
        PhysicsWorld::WakeContacts(body);
        for (b2Fixture* fixture : m_fixtures) {
            body.DestroyFixture(fixture);
        }
        m_fixtures.clear();
    }
    if (m_ownBody != nullptr) {
        // The exchange clears the member, so a second Teardown finds nothing to destroy.
        PhysicsWorld::Current()->box2d().DestroyBody(std::exchange(m_ownBody, nullptr));
    }
    if (Rigidbody2D* owner = std::exchange(m_attachedRigidbody, nullptr)) {
        owner->DetachCollider(*this);
    }
}

void Collider2D::FollowOwner() {
    // Covers a rigid body that appeared or went away above the collider, which needs no change to
    // the collider's own transform.
    if (m_inSimulation && FindOwner() != m_attachedRigidbody) {
        Rebuild();
    }
}

void Collider2D::SyncFromTransform() {
    // A layer change leaves the transform stamp alone, so it is handled before the early return.
    // Refilter makes Box2D decide again which pairs may collide, without new fixtures.
    if (gameObject().layer() != m_builtLayer) {
        m_builtLayer = gameObject().layer();
        for (b2Fixture* fixture : m_fixtures) {
            fixture->Refilter();
        }
    }
    const std::uint64_t stamp = transform().changeStamp();
    if (stamp == m_syncedStamp) {
        return;
    }
    // Stored before the work below, so each transform change is looked at once.
    m_syncedStamp = stamp;
    if (FindOwner() != m_attachedRigidbody) {
        Rebuild();
        return;
    }
    // A collider with its own static body just moves that body; its shapes stay valid as long as
    // the scale does.
    if (m_ownBody != nullptr) {
        const Vector2 position = transform().position();
        const float degrees = transform().rotation();
        if (IsFinite(position) && std::isfinite(degrees)) {
            m_ownBody->SetTransform(ToB2(position), degrees * Mathf::Deg2Rad);
            PhysicsWorld::WakeContacts(*m_ownBody);
        }
    }
    const Transform& frame = m_attachedRigidbody != nullptr ? m_attachedRigidbody->transform() : transform();
    // When body and collider move together their relative map stays the same and nothing is
    // rebuilt. The tolerance keeps rounding noise from rebuilding the fixtures on every move.
    if (!Near(LocalToBody(frame), m_localToBody)) {
        Rebuild();
    }
}

void Collider2D::RecordStamp() {
    // Marks the present pose as handled, so the next sync returns early unless the transform
    // changes again.
    m_syncedStamp = transform().changeStamp();
}

} // namespace engine
