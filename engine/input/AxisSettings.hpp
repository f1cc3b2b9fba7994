#pragma once
// How a named axis turns its inputs into a value.

namespace engine {

struct AxisSettings {
    // Units per second at which a key-driven value falls back to 0 once its keys are let go.
    float gravity = 3.0f;
    // Units per second at which a key-driven value moves towards -1 or 1 while a key is held.
    float sensitivity = 3.0f;
    // Stick deflections below this read 0; the rest of the range is stretched back to 0..1.
    float deadZone = 0.2f;
    // Pressing the opposite direction jumps to 0 first instead of sliding through it.
    bool snap = true;

    // The key-driven value one frame of `deltaTime` seconds later, heading for `target` (-1, 0, 1).
    float Step(float current, float target, float deltaTime) const;
    // A stick deflection with the dead zone applied.
    float ApplyDeadZone(float deflection) const;
};

} // namespace engine
