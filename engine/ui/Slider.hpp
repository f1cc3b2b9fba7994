#pragma once
// A horizontal slider that follows a finger: a press anywhere on its track puts the value under the
// finger at once, and the value follows that finger while it drags, wherever it slides (beyond the
// ends the value stays at the end). Only the finger that pressed first moves it; others are ignored
// until it lifts.
//
// The slider lives on the track object (a `Graphic` there catches the touches; a larger touch area is
// the graphic's hit padding). Its optional fill is stretched from the track's left edge to the value,
// and its optional handle is placed on the value; both are children of the track. `onValueChanged`
// is raised with the new value whenever a finger or `setValue` changes it.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <optional>

namespace engine::ui {

class RectTransform;

class Slider final : public Component, public PointerHandler {
public:
    Event<float>& onValueChanged() { return m_onValueChanged; }

    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    // Keeps the value inside the new range; a range with max below min is read as min to min.
    void setRange(float minValue, float maxValue);
    // Values then snap to whole numbers (a slider of steps).
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool whole);
    float value() const { return m_value; }
    // Clamped to the range; raises `onValueChanged` when the value changes.
    void setValue(float value);
    // The same without raising `onValueChanged`: for showing a stored value when a window opens.
    void setValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);

    void setFill(RectTransform* fill);
    void setHandle(RectTransform* handle);
    bool isDragged() const { return m_pointer.has_value(); }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnEnable() override { ShowValue(); }
    void OnDisable() override { m_pointer.reset(); }

private:
    // Sets the value; true when it changed.
    bool Set(float value);
    void Follow(Vector2 screenPosition);
    void ShowValue();

    Event<float> m_onValueChanged;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    bool m_interactable = true;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    std::optional<int> m_pointer; // the finger that moves the slider
};

} // namespace engine::ui
