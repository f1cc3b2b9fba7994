#pragma once
// Walking: every physics step it eases the body's horizontal velocity towards the speed ahead
// (the speed times the object's horizontal scale, so a mirrored enemy walks left and a scale of 2
// walks twice as fast) with the critically damped smoothing step; the vertical velocity is left to
// physics. A client's copy of an enemy that the server of another process runs does not walk: its
// body follows the server's.

#include "engine/core/Ref.hpp"
#include "game/enemies/movements/MovementBase.hpp"

namespace engine {
class Rigidbody2D;
}

class BasicMovement final : public MovementBase {
public:
    // Setting: seconds the smoothing takes to reach the speed.
    float m_accelerationTime = 0.15f;

    void Awake() override;

protected:
    void MoveIteration() override {}
    void FixedMoveIteration() override;

private:
    engine::Ref<engine::Rigidbody2D> m_rb2D;
    float m_velocityXSmoothing = 0.0f;
};
