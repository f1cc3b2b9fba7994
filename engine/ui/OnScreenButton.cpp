/*
 * Tracks the fingers on a control and holds the virtual button while that set is not empty, with
 * the instance id as source.
 */
#include "engine/ui/OnScreenButton.hpp"

#include "engine/input/Input.hpp"

namespace engine::ui {

void OnScreenButton::setButtonName(std::string name) {
    if (isHeld()) {
        Input::ReleaseVirtualButton(m_buttonName, instanceId());
        Input::PressVirtualButton(name, instanceId());
    }
    m_buttonName = std::move(name);
}

void OnScreenButton::OnPointerDown(const PointerEventData& pointer) {
    m_pointers.insert(pointer.pointerId);
    Input::PressVirtualButton(m_buttonName, instanceId());
}

void OnScreenButton::OnPointerUp(const PointerEventData& pointer) {
    // A finger not in the set, such as one lifting after OnDisable cleared it, releases nothing.
    if (m_pointers.erase(pointer.pointerId) > 0 && m_pointers.empty()) {
        Input::ReleaseVirtualButton(m_buttonName, instanceId());
    }
}

void OnScreenButton::OnDisable() {
    m_pointers.clear();
    Input::ReleaseVirtualSource(instanceId());
}

} // namespace engine::ui
