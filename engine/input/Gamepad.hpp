#pragma once
// The controls of a standard game controller (the layout of the common console pad), as the input
// module names them. Several controllers may be connected; they all feed the same named input.

namespace engine {

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// Sticks read -1..1 with up and right positive (the screen's convention, not the device's);
// triggers read 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int GAMEPAD_BUTTON_COUNT = static_cast<int>(GamepadButton::Count);
inline constexpr int GAMEPAD_AXIS_COUNT = static_cast<int>(GamepadAxis::Count);

} // namespace engine
