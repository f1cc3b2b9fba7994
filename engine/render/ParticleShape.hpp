#pragma once

#include "engine/core/Vector2.hpp"

#include <cstdint>

namespace engine {

class ParticleRandom;

// Where a particle system's new particles start and which way they fly, in the emitter's local space
// (local units; +y is "up" for the cone and the box):
//  - Point: from the origin, in any direction.
//  - Circle: from anywhere inside the circle of `radius`, outwards from its centre.
//  - Cone: from the segment of width 2 * `radius` across the origin, up within `angle` degrees either
//    side of +y (a radius of 0 makes it a fan from one point).
//  - Box: from anywhere inside the `size` box around the origin, straight up.
struct ParticleShape {
    enum class Type : std::uint8_t { Point, Circle, Cone, Box };

    struct Spawn {
        Vector2 position;
        Vector2 direction; // length 1
    };

    Type type = Type::Cone;
    float radius = 0.0f;
    float angle = 25.0f;
    Vector2 size{1.0f, 1.0f};

    Spawn Sample(ParticleRandom& random) const;
};

} // namespace engine
