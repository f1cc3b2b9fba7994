#pragma once
// Reading and writing one axis of a rigid body's velocity (world units per second) while keeping
// the other.

namespace engine {
class Rigidbody2D;
}

class Rigidbody2DExtensions {
public:
    static void SetVelocityX(engine::Rigidbody2D& body, float x);
    static void SetVelocityY(engine::Rigidbody2D& body, float y);
    static float GetVelocityX(const engine::Rigidbody2D& body);
    static float GetVelocityY(const engine::Rigidbody2D& body);
};
