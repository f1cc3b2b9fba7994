#pragma once
// A touch button that drives a named axis of the input ("Horizontal"): the axis reads `m_value` while
// the button is held and 0 otherwise. The left and right buttons share one axis; each adds its own
// value as its own source, so holding both reads 0 and sliding from one onto the other turns at once.
//
// Without `m_overlapInput` the button is held from a finger's press until that finger lifts, wherever
// it slides. With it, the button is held while a finger is over it, so a finger can slide from one
// button onto the next; a finger that slides off lets go. Either way several fingers may hold it at
// once and it lets go only when the last of them does, and the mouse holds it only while its button
// is down. Disabling the control lets go.

#include "engine/core/Component.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <set>
#include <string>

class SimpleAxis final : public engine::Component, public engine::ui::PointerHandler {
public:
    // Settings.
    std::string m_axisName = "Horizontal";
    // The axis value while held, -1..1.
    float m_value = 1.0f;
    bool m_overlapInput = false;

    bool isHeld() const { return !m_pointers.empty(); }

    void OnPointerEnter(const engine::ui::PointerEventData& pointer) override;
    void OnPointerExit(const engine::ui::PointerEventData& pointer) override;
    void OnPointerDown(const engine::ui::PointerEventData& pointer) override;
    void OnPointerUp(const engine::ui::PointerEventData& pointer) override;
    void OnDisable() override;

private:
    void Hold(int pointerId);
    void LetGo(int pointerId);

    std::set<int> m_pointers; // the fingers (or the mouse) holding the button
};
