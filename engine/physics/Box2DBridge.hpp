#pragma once
// Conversions between the engine's types and Box2D's, and the lookups from Box2D objects back to the
// components that own them. Only the physics module includes this header: game code never sees Box2D.

#include "engine/core/Affine2D.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Transform.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

namespace engine {

class Collider2D;
class Joint2D;

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

inline Vector2 ToVector2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The rigid frame (position and rotation, no scale) a body takes from a transform, world space.
inline Affine2D RigidFrameOf(const Transform& transform) {
    return Affine2D::TRS(Vector2(transform.position()), transform.rotation(), Vector2::one());
}

// Lengths of the two axes of an affine map: how much it scales along local x and local y.
inline Vector2 AxisScales(const Affine2D& map) {
    return {std::hypot(map.a, map.b), std::hypot(map.c, map.d)};
}

inline Collider2D* ColliderOf(const b2Fixture& fixture) {
    // Box2D 2.4 offers the user data only through a non-const accessor; reading it changes nothing.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

inline Joint2D* JointOf(b2Joint& joint) {
    return reinterpret_cast<Joint2D*>(joint.GetUserData().pointer);
}

template <class T> std::uintptr_t UserPointer(T& owner) {
    return reinterpret_cast<std::uintptr_t>(&owner);
}

} // namespace engine
