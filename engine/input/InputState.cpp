/*
 * Combines devices, virtual controls and the input map into the named axes and buttons that are
 * read during a frame. BeginFrame commits both sources and then advances one smoothed key value
 * per mapped axis; the reads afterwards merge sources on demand and change nothing but the record
 * of names already reported. Axes take the source with the largest magnitude, while buttons merge
 * the frames of all their sources.
 */
#include "engine/input/InputState.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The sign is kept, so 0.3 and -0.8 give -0.8. On a tie the first argument wins: 1 and -1 give 1.
float LargerMagnitude(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}
} // namespace

InputState::InputState(InputMap map) : m_map(std::move(map)) {}

// Both commits must come before the loop, because KeyTarget reads the committed device state;
// otherwise smoothing would lag a frame behind the keys.
void InputState::BeginFrame(float deltaTime) {
    m_devices.Commit();
    m_virtual.Commit();
    // A negative or non-finite delta becomes a step of zero seconds.
    const float step = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    for (const AxisBinding& binding : m_map.axes()) {
        // An axis seen for the first time starts at 0, since operator[] inserts a zero value.
        float& value = m_smoothedAxes[binding.name];
        value = binding.settings.Step(value, KeyTarget(binding), step);
    }
}

// Gives -1, 0 or 1. Several held keys on one side count once, and holding both sides cancels to 0.
float InputState::KeyTarget(const AxisBinding& binding) const {
    const auto anyHeld = [this](const std::vector<KeyCode>& keys, const std::vector<GamepadButton>& buttons) {
        return std::any_of(keys.begin(), keys.end(),
                           [this](KeyCode key) { return m_devices.key(key).held; }) ||
               std::any_of(buttons.begin(), buttons.end(),
                           [this](GamepadButton button) { return m_devices.gamepadButton(button).held; });
    };
    const float positive = anyHeld(binding.positiveKeys, binding.positiveButtons) ? 1.0f : 0.0f;
    const float negative = anyHeld(binding.negativeKeys, binding.negativeButtons) ? 1.0f : 0.0f;
    return positive - negative;
}

// Only the key part is smoothed; stick and wheel enter with their current values in both modes. An
// axis added to the map since the last BeginFrame has no smoothed value yet and reads 0 from its
// keys.
float InputState::BoundAxis(const AxisBinding& binding, bool smoothed) const {
    float value = 0.0f;
    if (smoothed) {
        const auto found = m_smoothedAxes.find(binding.name);
        value = found == m_smoothedAxes.end() ? 0.0f : found->second;
    } else {
        value = KeyTarget(binding);
    }
    if (binding.stick) {
        value = LargerMagnitude(value, binding.settings.ApplyDeadZone(m_devices.gamepadAxis(*binding.stick)));
    }
    if (binding.mouseWheel) {
        value = LargerMagnitude(value, m_devices.mouseWheel());
    }
    return value;
}

float InputState::ReadAxis(std::string_view name, bool smoothed) const {
    const AxisBinding* binding = m_map.FindAxis(name);
    const float* virtualValue = m_virtual.axis(name);
    // Either source alone is enough, so a virtual control can drive a name that the map lacks.
    if (binding == nullptr && virtualValue == nullptr) {
        ReportUnknown("axis", name);
        return 0.0f;
    }
    const float bound = binding == nullptr ? 0.0f : BoundAxis(*binding, smoothed);
    return virtualValue == nullptr ? bound : LargerMagnitude(bound, *virtualValue);
}

ButtonFrame InputState::ReadButton(std::string_view name) const {
    const ButtonBinding* binding = m_map.FindButton(name);
    const ButtonFrame* virtualButton = m_virtual.button(name);
    if (binding == nullptr && virtualButton == nullptr) {
        ReportUnknown("button", name);
        return {};
    }
    // Starts from a copy of the virtual button, so merging in the keys leaves the stored frame
    // untouched.
    ButtonFrame result = virtualButton == nullptr ? ButtonFrame{} : *virtualButton;
    if (binding != nullptr) {
        for (const KeyCode key : binding->keys) {
            result |= m_devices.key(key);
        }
        for (const GamepadButton button : binding->gamepadButtons) {
            result |= m_devices.gamepadButton(button);
        }
    }
    return result;
}

// The kind is part of the key, so an axis and a button of the same name are each reported once.
// Reads are const, which is why the set is mutable.
void InputState::ReportUnknown(std::string_view kind, std::string_view name) const {
    std::string key = std::string(kind) + ":" + std::string(name);
    if (!m_reportedNames.insert(std::move(key)).second) {
        return;
    }
    Log::Error("Input " + std::string(kind) + " \"" + std::string(name) +
               "\" is not set up: add it to the input map or drive it as a virtual " + std::string(kind));
}

} // namespace engine
