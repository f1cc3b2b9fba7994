#pragma once
// Pushing rigid bodies away from an explosion.

#include "engine/core/Vector3.hpp"

class Physics2DUtils {
public:
    // Gives every rigid body with a collider in the circle of `repulsionRadius` world units around
    // `position`, on the layers of `repulsionMask`, an instant impulse away from the centre of
    // (1 - d / radius) * `repulsionForce`, d being the distance (z included) from the centre to the
    // collider's object. Colliders without a rigid body are passed over; a body is pushed once per
    // collider it has in the circle. A circle of no size pushes nothing.
    static void ExplosionForce(engine::Vector3 position, float repulsionForce, float repulsionRadius,
                               int repulsionMask);
};
