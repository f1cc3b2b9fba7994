#pragma once
// What happened on an input device, in the module's own terms. The SDL event pump translates SDL's
// events into these, the input script produces the touch ones, and tests feed them directly; all
// of them enter through `InputState::Feed` and become visible at the next frame start.

#include "engine/core/Vector2.hpp"
#include "engine/input/Gamepad.hpp"
#include "engine/input/KeyCode.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
};

// Mouse buttons are numbered 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
inline constexpr int MOUSE_BUTTON_COUNT = 5;

struct MouseButtonEvent {
    int button = 0;
    bool down = false;
    Vector2 position; // screen pixels, origin bottom-left
};

struct MouseMoveEvent {
    Vector2 position; // screen pixels, origin bottom-left
};

struct MouseWheelEvent {
    float delta = 0.0f; // notches, positive away from the user
};

enum class FingerAction { Down, Move, Up };

struct TouchEvent {
    // Devices name their fingers as they like; (device, finger) identifies one while it is down.
    std::int64_t device = 0;
    std::int64_t finger = 0;
    FingerAction action = FingerAction::Down;
    Vector2 position; // screen pixels, origin bottom-left
};

struct TextInputEvent {
    std::string text; // UTF-8
};

struct GamepadButtonEvent {
    int gamepad = 0; // the controller's instance id
    GamepadButton button = GamepadButton::A;
    bool down = false;
};

struct GamepadAxisEvent {
    int gamepad = 0;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f; // -1..1 (triggers 0..1), up and right positive
};

struct GamepadRemovedEvent {
    int gamepad = 0;
};

using InputEvent = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, MouseWheelEvent, TouchEvent,
                                TextInputEvent, GamepadButtonEvent, GamepadAxisEvent, GamepadRemovedEvent>;

} // namespace engine
