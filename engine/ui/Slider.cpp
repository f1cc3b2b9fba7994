/*
 * Keeps a value inside a range, lets one pointer set it and places the fill and handle to match.
 * Every change of the value goes through `Set`, which limits it, stores it and calls `ShowValue`;
 * `setValue` adds the event on top, and `Follow` uses `setValue`, so dragging notifies listeners
 * as well. `m_pointer` names the pointer in control and is empty when there is none.
 */
#include "engine/ui/Slider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::setRange(float minValue, float maxValue) {
    // The minimum is settled first because the maximum is checked against it: a range of 5 to 2
    // becomes 5 to 5. A value moved by the new range raises no event.
    m_minValue = std::isfinite(minValue) ? minValue : 0.0f;
    m_maxValue = std::isfinite(maxValue) ? std::max(maxValue, m_minValue) : m_minValue;
    Set(m_value);
}

void Slider::setWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value);
}

void Slider::setValue(float value) {
    if (Set(value)) {
        m_onValueChanged.Invoke(m_value);
    }
}

void Slider::setValueWithoutNotify(float value) {
    Set(value);
}

float Slider::normalizedValue() const {
    const float range = m_maxValue - m_minValue;
    return range > 0.0f ? (m_value - m_minValue) / range : 0.0f;
}

void Slider::setInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) {
        // Lets go of a drag in progress, so later moves of that finger no longer match
        // `m_pointer`. Code can still change the value through `setValue`.
        m_pointer.reset();
    }
}

void Slider::setFill(RectTransform* fill) {
    m_fill = fill;
    ShowValue();
}

void Slider::setHandle(RectTransform* handle) {
    m_handle = handle;
    ShowValue();
}

bool Slider::Set(float value) {
    // NaN and infinities become the minimum, as a clamp would let NaN through.
    float next = std::isfinite(value) ? std::clamp(value, m_minValue, m_maxValue) : m_minValue;
    if (m_wholeNumbers) {
        next = std::clamp(std::round(next), std::ceil(m_minValue), std::floor(m_maxValue));
    }
    const bool changed = next != m_value;
    m_value = next;
    // Runs even when the value is the same, since a new range moves its place: 5 is halfway in 0
    // to 10 but a quarter of the way in 0 to 20.
    ShowValue();
    return changed;
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    if (m_interactable && !m_pointer) {
        m_pointer = pointer.pointerId;
        Follow(pointer.position);
    }
}

void Slider::OnDrag(const PointerEventData& pointer) {
    if (m_pointer == pointer.pointerId) {
        Follow(pointer.position);
    }
}

void Slider::OnPointerUp(const PointerEventData& pointer) {
    if (m_pointer == pointer.pointerId) {
        m_pointer.reset();
    }
}

void Slider::Follow(Vector2 screenPosition) {
    const RectTransform* track = GetComponent<RectTransform>();
    const std::optional<Vector2> local =
        track != nullptr ? track->ScreenToLocalPoint(screenPosition) : std::nullopt;
    // `local` is also empty when there is no track, so the pointer is not dereferenced in that
    // case.
    if (!local || track->rect().width() <= 0.0f) {
        return; // no track, or one scaled to nothing: the value stays
    }
    const Rect area = track->rect();
    // Example: on a track 200 wide with a centred pivot, `area.min.x` is -100, so a local x of 50
    // gives 0.75, or 7.5 in a range of 0 to 10.
    const float fraction = std::clamp((local->x - area.min.x) / area.width(), 0.0f, 1.0f);
    setValue(m_minValue + fraction * (m_maxValue - m_minValue));
}

void Slider::ShowValue() {
    const float fraction = normalizedValue();
    if (RectTransform* fill = m_fill.get()) {
        // With a size delta of zero the fill is exactly as large as its anchored area, so the
        // anchors alone set its width and it follows the track's size without another call.
        fill->setAnchors({0.0f, 0.0f}, {fraction, 1.0f});
        fill->setPivot({0.0f, 0.5f});
        fill->setSizeDelta({0.0f, 0.0f});
        fill->setAnchoredPosition({0.0f, 0.0f});
    }
    if (RectTransform* handle = m_handle.get()) {
        // Both anchors at one point leave the handle its own size and centre it vertically on the
        // track.
        handle->setAnchors({fraction, 0.5f}, {fraction, 0.5f});
        handle->setAnchoredPosition({0.0f, 0.0f});
    }
}

} // namespace engine::ui
