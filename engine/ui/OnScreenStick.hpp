#pragma once
// An on-screen stick that drives two named virtual axes of `Input` (by default "Horizontal" and
// "Vertical", -1..1 each) from the finger that holds it: the finger's offset from the stick's pivot, up
// to `movementRange` reference pixels, gives the deflection, and the optional knob follows it. The
// first finger that touches the stick owns it until that finger lifts, wherever it slides; other
// fingers on it are ignored. On lift, or when the stick is disabled, both axes return to 0. The
// stick drives the axes as its own source, its instance id.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <optional>
#include <string>

namespace engine {
class Transform;
}

namespace engine::ui {

class OnScreenStick final : public Component, public PointerHandler {
public:
    const std::string& horizontalAxis() const { return m_horizontalAxis; }
    void setHorizontalAxis(std::string name) { m_horizontalAxis = std::move(name); }
    const std::string& verticalAxis() const { return m_verticalAxis; }
    void setVerticalAxis(std::string name) { m_verticalAxis = std::move(name); }
    float movementRange() const { return m_movementRange; }
    void setMovementRange(float range);
    // A child drawn as the stick's knob; it is moved within the stick's own space.
    void setKnob(Transform* knob) { m_knob = knob; }
    // The deflection, -1..1 on each axis.
    Vector2 value() const { return m_value; }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnDisable() override;

private:
    void Follow(Vector2 screenPosition);
    void Recentre();

    std::string m_horizontalAxis = "Horizontal";
    std::string m_verticalAxis = "Vertical";
    float m_movementRange = 60.0f;
    Ref<Transform> m_knob;
    std::optional<int> m_pointer; // the finger that owns the stick
    Vector2 m_value;
};

} // namespace engine::ui
