/*
 * Turns one finger's position into two virtual axes and moves the knob along with it. The first
 * finger down owns the stick until it lifts or the control is disabled; both endings go through
 * Recentre, which resets owner, value, axes and knob together.
 */
#include "engine/ui/OnScreenStick.hpp"

#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>

namespace engine::ui {

void OnScreenStick::setMovementRange(float range) {
    // Follow divides by the range, so zero, negative, infinite and NaN values become 1.
    m_movementRange = std::isfinite(range) && range > 0.0f ? range : 1.0f;
}

void OnScreenStick::OnPointerDown(const PointerEventData& pointer) {
    if (!m_pointer) {
        m_pointer = pointer.pointerId;
        Follow(pointer.position);
    }
}

void OnScreenStick::OnDrag(const PointerEventData& pointer) {
    if (m_pointer == pointer.pointerId) {
        Follow(pointer.position);
    }
}

void OnScreenStick::OnPointerUp(const PointerEventData& pointer) {
    if (m_pointer == pointer.pointerId) {
        Recentre();
    }
}

void OnScreenStick::OnDisable() {
    Recentre();
}

void OnScreenStick::Follow(Vector2 screenPosition) {
    const RectTransform* area = GetComponent<RectTransform>();
    const std::optional<Vector2> local =
        area != nullptr ? area->ScreenToLocalPoint(screenPosition) : std::nullopt;
    if (!local) {
        return; // no rectangle, or scaled to nothing: keep the last deflection
    }
    Vector2 offset = *local;
    // Limits the offset to a circle, keeping its direction: with range 50, (60, 80) has length
    // 100, becomes (30, 40) and gives axes of 0.6 and 0.8.
    if (offset.magnitude() > m_movementRange) {
        offset = offset.normalized() * m_movementRange;
    }
    m_value = offset / m_movementRange;
    Input::SetVirtualAxis(m_horizontalAxis, m_value.x, instanceId());
    Input::SetVirtualAxis(m_verticalAxis, m_value.y, instanceId());
    if (m_knob) {
        m_knob->setLocalPosition({offset.x, offset.y, m_knob->localPosition().z});
    }
}

void OnScreenStick::Recentre() {
    m_pointer.reset();
    m_value = Vector2::zero();
    Input::ReleaseVirtualSource(instanceId());
    if (m_knob) {
        m_knob->setLocalPosition({0.0f, 0.0f, m_knob->localPosition().z});
    }
}

} // namespace engine::ui
