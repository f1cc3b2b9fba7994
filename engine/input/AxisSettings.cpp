/*
 * Moves key-driven values towards their target at a limited rate and rescales stick deflections.
 */
#include "engine/input/AxisSettings.hpp"

#include "engine/core/Mathf.hpp"

#include <cmath>

namespace engine {

float AxisSettings::Step(float current, float target, float deltaTime) const {
    if (target == 0.0f) {
        return Mathf::MoveTowards(current, 0.0f, gravity * deltaTime);
    }
    const bool reversing = current != 0.0f && Mathf::Sign(current) != Mathf::Sign(target);
    // With the defaults, -0.5 heading for 1 over 0.1 s restarts at 0 and reaches 0.3.
    const float from = snap && reversing ? 0.0f : current;
    return Mathf::MoveTowards(from, target, sensitivity * deltaTime);
}

float AxisSettings::ApplyDeadZone(float deflection) const {
    const float magnitude = std::fabs(deflection);
    if (magnitude <= deadZone || deadZone >= 1.0f) {
        return 0.0f;
    }
    // A dead zone of 0.2 turns 0.6 into 0.4 / 0.8 = 0.5.
    const float stretched = std::fmin((magnitude - deadZone) / (1.0f - deadZone), 1.0f);
    return std::copysign(stretched, deflection);
}

} // namespace engine
