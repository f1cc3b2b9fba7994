#pragma once
// One hit of a ray or line query. An empty hit (no collider) converts to false, so
// `if (auto hit = Physics2D::Raycast(...))` reads as "if something was hit".

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;         // world units
    Vector2 normal;        // unit surface normal at the hit, facing the ray's origin
    float distance = 0.0f; // from the ray's origin, world units
    float fraction = 0.0f; // distance / the query's length
    Ref<Rigidbody2D> rigidbody;
    // The body's transform when the collider has a body, else the collider's own transform.
    Ref<Transform> transform;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

} // namespace engine
