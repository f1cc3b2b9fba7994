#pragma once
// What a component learns in `OnCollisionEnter2D`: the two colliders that began touching, their
// bodies, where they touch and how fast they met. Seen from the receiving object: `otherCollider` is
// the receiver's own collider and `collider` the one it ran into.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <vector>

namespace engine {

struct ContactPoint2D {
    Vector2 point;  // world units
    Vector2 normal; // unit vector pointing from `collider` towards the receiver's collider
};

struct Collision2D {
    Ref<Collider2D> collider;        // the collider that was hit
    Ref<Collider2D> otherCollider;   // the receiver's own collider
    Ref<Rigidbody2D> rigidbody;      // body of `collider`, none for a collider without one
    Ref<Rigidbody2D> otherRigidbody; // body of `otherCollider`
    std::vector<ContactPoint2D> contacts;
    // Velocity of the hit body minus the receiver's, at the moment they met (world units per second).
    Vector2 relativeVelocity;

    // The object that was hit: the one carrying its body, or the collider's own object without one.
    GameObject* gameObject() const {
        if (Rigidbody2D* body = rigidbody.get()) {
            return &body->gameObject();
        }
        Collider2D* hit = collider.get();
        return hit != nullptr ? &hit->gameObject() : nullptr;
    }
};

} // namespace engine
