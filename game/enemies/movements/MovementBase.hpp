#pragma once
// The legs of an enemy: while it is moving, it takes a step every frame and every physics step; the
// behaviour starts and stops it and sets its speed. Stopping leaves the body as it is, gliding on
// with its last velocity until physics changes it.

#include "engine/core/Component.hpp"

class MovementBase : public engine::Component {
public:
    // Setting: target horizontal speed, world units per second; behaviours overwrite it.
    float m_speed = 0.0f;

    bool IsMoving() const { return m_isMoving; }
    void Move() { m_isMoving = true; }
    void Stop() { m_isMoving = false; }

    void Update() override;
    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;

protected:
    // One step of the frame and one of the physics step, while moving.
    virtual void MoveIteration() = 0;
    virtual void FixedMoveIteration() = 0;

private:
    bool m_isMoving = false;
};
