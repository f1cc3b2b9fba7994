/*
 * Routes each input event to the overload for its type and gathers the results until Commit.
 * Buttons, wheel and text are held back as pending, so a frame sees them only after that call. The
 * mouse position and the gamepad axes have no pending copy and change as soon as an event is fed.
 */
#include "engine/input/InputDevices.hpp"

#include <cmath>

namespace engine {

namespace {
constexpr int LEFT_MOUSE_BUTTON = 0;

InputSource GamepadSource(int gamepad) {
    return static_cast<InputSource>(static_cast<std::uint32_t>(gamepad));
}
} // namespace

void InputDevices::Feed(const InputEvent& event) {
    // The overload is picked at compile time, so a new event type needs its own Apply before this
    // compiles.
    std::visit([this](const auto& typed) { Apply(typed); }, event);
}

void InputDevices::Commit() {
    for (ButtonState& key : m_keys) {
        key.Commit();
    }
    for (ButtonState& button : m_mouseButtons) {
        button.Commit();
    }
    for (MultiSourceButton& button : m_gamepadButtons) {
        button.Commit();
    }
    m_touches.Commit();
    m_wheel = m_pendingWheel;
    m_pendingWheel = 0.0f;
    m_text = std::move(m_pendingText);
    // A moved-from string has an unspecified value, so it is cleared before new text is appended.
    m_pendingText.clear();
}

const ButtonFrame* InputDevices::mouseButton(int button) const {
    if (button < 0 || button >= MOUSE_BUTTON_COUNT) {
        return nullptr;
    }
    return &m_mouseButtons[static_cast<std::size_t>(button)].frame();
}

float InputDevices::gamepadAxis(GamepadAxis axis) const {
    float result = 0.0f;
    for (const auto& [gamepad, axes] : m_gamepadAxes) {
        const float value = axes[static_cast<int>(axis)];
        // The sign survives: 0.3 and -0.8 give -0.8. On equal magnitudes the lower controller id
        // wins, as the map is ordered.
        if (std::fabs(value) > std::fabs(result)) {
            result = value;
        }
    }
    return result;
}

void InputDevices::Apply(const KeyEvent& event) {
    if (event.key == KeyCode::None || event.key == KeyCode::Count) {
        return;
    }
    ButtonState& key = m_keys[static_cast<int>(event.key)];
    event.down ? key.Press() : key.Release();
}

void InputDevices::Apply(const MouseButtonEvent& event) {
    // Set before the button check, so a press of an unsupported button still moves the pointer.
    m_mousePosition = event.position;
    if (event.button < 0 || event.button >= MOUSE_BUTTON_COUNT) {
        return;
    }
    ButtonState& button = m_mouseButtons[static_cast<std::size_t>(event.button)];
    event.down ? button.Press() : button.Release();
}

void InputDevices::Apply(const TouchEvent& event) {
    // The tracker's answer decides whether this touch also drives the mouse.
    if (!m_touches.Feed(event)) {
        return;
    }
    m_mousePosition = event.position;
    ButtonState& left = m_mouseButtons[LEFT_MOUSE_BUTTON];
    if (event.action == FingerAction::Down) {
        left.Press();
    } else if (event.action == FingerAction::Up) {
        left.Release();
    }
}

void InputDevices::Apply(const GamepadButtonEvent& event) {
    if (event.button == GamepadButton::Count) {
        return;
    }
    MultiSourceButton& button = m_gamepadButtons[static_cast<int>(event.button)];
    event.down ? button.Press(GamepadSource(event.gamepad)) : button.Release(GamepadSource(event.gamepad));
}

void InputDevices::Apply(const GamepadAxisEvent& event) {
    if (event.axis == GamepadAxis::Count) {
        return;
    }
    auto [entry, added] = m_gamepadAxes.try_emplace(event.gamepad);
    // A controller's entry starts with all axes at 0, so those not yet reported read as centred.
    if (added) {
        entry->second.fill(0.0f);
    }
    // An infinite value would otherwise win every comparison in gamepadAxis.
    entry->second[static_cast<int>(event.axis)] = std::isfinite(event.value) ? event.value : 0.0f;
}

void InputDevices::Apply(const GamepadRemovedEvent& event) {
    // Releasing by source lets go of what this controller held, while a button also held on
    // another controller keeps that other source.
    for (MultiSourceButton& button : m_gamepadButtons) {
        button.Release(GamepadSource(event.gamepad));
    }
    m_gamepadAxes.erase(event.gamepad);
}

} // namespace engine
