#pragma once
// The named axes and buttons the game reads, and which keys and controller parts drive them.
// `Defaults()` is the game's own table:
//
//   "Horizontal"        Left/A and Right/D, left stick x, d-pad left/right
//   "Vertical"          Down/S and Up/W, left stick y, d-pad down/up
//   "Mouse ScrollWheel" the wheel's notches this frame, positive away from the user
//   "Jump"   Space, W, Up, pad A        "Submit" Return, keypad Enter
//   "Hands"  J, E, pad X                "Cancel" Escape
//   "Use"    K, F, pad B                "Pause"  Escape, pad Start
//
// Virtual axes and buttons (on-screen controls, the input script) add to these by name.

#include "engine/input/AxisSettings.hpp"
#include "engine/input/Gamepad.hpp"
#include "engine/input/KeyCode.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AxisBinding {
    std::string name;
    std::vector<KeyCode> negativeKeys;
    std::vector<KeyCode> positiveKeys;
    // Pad buttons act like the keys (the d-pad).
    std::vector<GamepadButton> negativeButtons;
    std::vector<GamepadButton> positiveButtons;
    std::optional<GamepadAxis> stick;
    bool mouseWheel = false;
    AxisSettings settings;
};

struct ButtonBinding {
    std::string name;
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> gamepadButtons;
};

class InputMap {
public:
    static InputMap Defaults();

    // A binding with the name of an existing one replaces it.
    void SetAxis(AxisBinding binding);
    void SetButton(ButtonBinding binding);

    const AxisBinding* FindAxis(std::string_view name) const;
    const ButtonBinding* FindButton(std::string_view name) const;
    const std::vector<AxisBinding>& axes() const { return m_axes; }

private:
    std::vector<AxisBinding> m_axes;
    std::vector<ButtonBinding> m_buttons;
};

} // namespace engine
