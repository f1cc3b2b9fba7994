#pragma once
// Makes a body hover over the ground below it: every physics step, while its ground sensor sees
// something, it lifts the body with an upward impulse that is strongest with the ground close and
// nothing at the tip of the sensor's rays, and damps the vertical velocity by 7.5 % so the body
// settles instead of bouncing. Disabling the component (a hovering shooter does while it aims)
// lets the body settle on the ground. A client's copy of an object that the server of another
// process runs does not hover by itself: its body follows the server's.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Rigidbody2D;
}

class HorizontalChecker;

class GravityPillow final : public engine::Component {
public:
    // Setting: the impulse with the ground at no distance.
    float m_repulsion = 0.0f;
    // Share of the vertical velocity taken away every step.
    static constexpr float VERTICAL_DAMPING = 0.075f;

    // One hover step.
    void ApplyRepusion();

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
    engine::Ref<HorizontalChecker> m_horizontalChecker;
};
