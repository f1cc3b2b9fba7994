#pragma once
// The raw state of the physical devices: keyboard, mouse, game controllers and touch screen, fed
// by input events and committed once per frame into the view that the frame reads.
//
// The first finger also drives the mouse (its position and left button), so pointer code written
// for the mouse works on touch screens and with scripted touches; code that handles touches itself
// should ignore the mouse while `touches()` is not empty.

#include "engine/input/ButtonState.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/MultiSourceButton.hpp"
#include "engine/input/TouchTracker.hpp"

#include <array>
#include <map>
#include <string>

namespace engine {

class InputDevices {
public:
    void Feed(const InputEvent& event);
    void Commit();

    const ButtonFrame& key(KeyCode key) const { return m_keys[static_cast<int>(key)].frame(); }
    // None for a number outside 0..4.
    const ButtonFrame* mouseButton(int button) const;
    Vector2 mousePosition() const { return m_mousePosition; }
    float mouseWheel() const { return m_wheel; }
    const std::string& text() const { return m_text; }
    const std::vector<Touch>& touches() const { return m_touches.touches(); }

    // Held on any connected controller.
    const ButtonFrame& gamepadButton(GamepadButton button) const {
        return m_gamepadButtons[static_cast<int>(button)].frame();
    }
    // The deflection of largest magnitude among the connected controllers.
    float gamepadAxis(GamepadAxis axis) const;

private:
    void Apply(const KeyEvent& event);
    void Apply(const MouseButtonEvent& event);
    void Apply(const MouseMoveEvent& event) { m_mousePosition = event.position; }
    void Apply(const MouseWheelEvent& event) { m_pendingWheel += event.delta; }
    void Apply(const TouchEvent& event);
    void Apply(const TextInputEvent& event) { m_pendingText += event.text; }
    void Apply(const GamepadButtonEvent& event);
    void Apply(const GamepadAxisEvent& event);
    void Apply(const GamepadRemovedEvent& event);

    std::array<ButtonState, KEY_COUNT> m_keys;
    std::array<ButtonState, MOUSE_BUTTON_COUNT> m_mouseButtons;
    Vector2 m_mousePosition;
    float m_pendingWheel = 0.0f;
    float m_wheel = 0.0f;
    std::string m_pendingText;
    std::string m_text;
    TouchTracker m_touches;
    std::array<MultiSourceButton, GAMEPAD_BUTTON_COUNT> m_gamepadButtons;
    std::map<int, std::array<float, GAMEPAD_AXIS_COUNT>> m_gamepadAxes; // by controller instance id
};

} // namespace engine
