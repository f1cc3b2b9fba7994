#pragma once
// The base of the 2D colliders: a shape that takes part in the simulation while the component is
// enabled in an active object.
//
// The shape goes onto the nearest rigid body on the collider's object or its ancestors, placed where
// the collider sits relative to that body; without one the collider gets a static body of its own
// that follows its transform when game code moves it. The shape is scaled by the transforms (a
// mirrored scale mirrors it). A trigger collider reports overlaps instead of colliding. Changing a
// setting rebuilds the shape at once; contacts that go on touching report nothing new.

#include "engine/core/Affine2D.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

// An axis-aligned box in world units.
struct ColliderBounds {
    Vector2 min;
    Vector2 max;

    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
    Vector2 extents() const { return size() * 0.5f; }
};

class Collider2D : public Component {
public:
    bool isTrigger() const { return m_isTrigger; }
    void setIsTrigger(bool trigger);
    // Shift of the shape in the collider's local space.
    Vector2 offset() const { return m_offset; }
    void setOffset(Vector2 offset);
    // Coulomb friction (combined with the other collider's as the square root of their product) and
    // restitution (the larger of the two colliders' counts).
    float friction() const { return m_friction; }
    void setFriction(float friction);
    float bounciness() const { return m_bounciness; }
    void setBounciness(float bounciness);

    // The body carrying the shape, or nullptr for a collider that has none (or is not enabled).
    Rigidbody2D* attachedRigidbody() const { return m_attachedRigidbody; }
    // The world box around the shape as the simulation sees it, including Box2D's contact skin of
    // 0.01 units around polygons and edges; an empty box at the object's position while the
    // collider is not in the simulation.
    ColliderBounds bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Receives the shapes of a collider, already in the frame of the body they go onto.
    class ShapeSink {
    public:
        virtual void Add(const b2Shape& shape) = 0;

    protected:
        ~ShapeSink() = default;
    };

    // Adds the collider's shapes, mapping its local points with `localToBody`. Shapes that would be
    // degenerate (zero size) are left out.
    virtual void CreateShapes(const Affine2D& localToBody, ShapeSink& sink) const = 0;
    // Call after a change of the shape's settings.
    void Rebuild();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactTracker;
    class FixtureMaker;

    bool inSimulation() const { return m_inSimulation; }
    // The nearest rigid body with a live body, on this object or up the parents.
    Rigidbody2D* FindOwner() const;
    void Build();
    void Teardown();
    // Moves the shape to the body that should carry it now, if that changed.
    void FollowOwner();
    // Before a step: follow moves of the transform, new scale, a changed layer.
    void SyncFromTransform();
    void RecordStamp();
    Affine2D LocalToBody(const Transform& bodyFrame) const;

    bool m_isTrigger = false;
    Vector2 m_offset;
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;

    bool m_inSimulation = false;
    Rigidbody2D* m_attachedRigidbody = nullptr;
    b2Body* m_ownBody = nullptr; // the static body of a collider without a rigid body
    std::vector<b2Fixture*> m_fixtures;
    // The map from the collider's local space to the body's frame the shapes were built with.
    Affine2D m_localToBody;
    int m_builtLayer = 0;
    std::uint64_t m_syncedStamp = 0;
};

} // namespace engine
